#include "link/command_memo_accessible.h"

#include <QAccessibleWidget>

#include "link/command_memo.h"

namespace {

// The memo draws no caret: it stands at the end of the text, where the lines come, unless a selection is shown;
// then it is the selection's moving end, as in an editor.
int Caret(const CommandMemo &memo)
{
    const auto [from, to] = memo.SelectionOffsets();
    return int(from == to ? memo.TextLength() : memo.SelectionEndOffset());
}

// Read-only editable text, as the plain-text editor that the memos replaced showed itself: screen readers read
// such a text line by line and word by word and follow its caret and selection. Static text would be read as one
// label, without line navigation.
class CommandMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CommandMemoAccessible(CommandMemo *memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? Memo().toPlainText() : QAccessibleWidget::text(type);
    }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        const auto [from, to] = Memo().SelectionOffsets();
        const bool exists = index == 0 && from != to;
        *startOffset = exists ? int(from) : 0;
        *endOffset = exists ? int(to) : 0;
    }

    int selectionCount() const override
    {
        const auto [from, to] = Memo().SelectionOffsets();
        return from != to ? 1 : 0;
    }

    // The memo shows one selection: another one replaces it.
    void addSelection(int startOffset, int endOffset) override { Memo().SelectOffsets(startOffset, endOffset); }

    void removeSelection(int index) override
    {
        if (index == 0)
            Memo().SelectOffsets(Memo().SelectionEndOffset(), Memo().SelectionEndOffset());
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            Memo().SelectOffsets(startOffset, endOffset);
    }

    int cursorPosition() const override { return Caret(Memo()); }
    // Without a caret to move, the place is brought into view.
    void setCursorPosition(int position) override { Memo().ShowOffset(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return Memo().toPlainText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(Memo().TextLength()); }

    QRect characterRect(int offset) const override
    {
        const QRect rect = Memo().CharacterRect(offset);
        if (rect.isNull())
            return rect;
        return QRect(Memo().viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inView = Memo().viewport()->mapFromGlobal(point);
        return Memo().viewport()->rect().contains(inView) ? int(Memo().OffsetAt(inView)) : -1;
    }

    void scrollToSubstring(int startIndex, int) override { Memo().ShowOffset(startIndex); }

    // One font and colour for all of the text.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    CommandMemo &Memo() const { return *static_cast<CommandMemo *>(widget()); }
};

QAccessibleInterface *CommandMemoInterface(const QString &key, QObject *object)
{
    if (key != QLatin1String("CommandMemo"))
        return nullptr;
    auto *memo = qobject_cast<CommandMemo *>(object);
    return memo != nullptr ? new CommandMemoAccessible(memo) : nullptr;
}

} // namespace

void InstallCommandMemoAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(CommandMemoInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceMemoTextRemoved(CommandMemo *memo, qsizetype position, const QString &text)
{
    if (text.isEmpty())
        return;
    QAccessibleTextRemoveEvent event(memo, int(position), text);
    QAccessible::updateAccessibility(&event);
}

void AnnounceMemoTextInserted(CommandMemo *memo, qsizetype position, const QString &text)
{
    if (text.isEmpty())
        return;
    QAccessibleTextInsertEvent event(memo, int(position), text);
    QAccessible::updateAccessibility(&event);
}

void AnnounceMemoSelection(CommandMemo *memo)
{
    if (!QAccessible::isActive())
        return;
    const auto [from, to] = memo->SelectionOffsets();
    QAccessibleTextSelectionEvent event(memo, int(from), int(to));
    event.setCursorPosition(Caret(*memo));
    QAccessible::updateAccessibility(&event);
}
