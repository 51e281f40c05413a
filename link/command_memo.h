#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <QVarLengthArray>
#include <memory>

#include "link/memo_lines.h"

class TextGlyphs;

// The command memos keep this many lines, oldest removed first; a separation line may stand behind them.
inline constexpr int CommandMemoMaxLines = 500;

// A read-only memo of received lines, word-wrapped, in one font. Lines come many times a second, so the memo keeps
// them as they are and draws only the rows in view; nothing is laid out for a line that is never seen. The user
// selects with the mouse (double-click: a word) or with the shift keys, copies with the keyboard or the context
// menu, and scrolls with the scroll bar, wheel and keys. Text functions are named as QPlainTextEdit's. Screen readers
// and UI automation read it through its accessible interface (link/command_memo_accessible.h).
class CommandMemo : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit CommandMemo(QWidget *parent = nullptr);
    ~CommandMemo() override;

    QString toPlainText() const { return Text.Text(); }
    void setPlainText(const QString &text);
    // Adds text as new lines; a memo that showed its end goes on showing it.
    void appendPlainText(const QString &text);
    void clear();

    // Adds lines at the end and keeps the last keep lines (at most Maximum()). With showEnd the view shows the end of
    // the text after that, otherwise it stays on the lines it showed.
    void AppendLines(const QStringList &lines, qsizetype keep, bool showEnd);
    qsizetype LineCount() const { return Text.Count(); }
    // Shows the end of the text.
    void ScrollToEnd();
    // Whether all of line index (0 = the oldest held) is in view.
    bool ShowsLine(qsizetype index) const;

    QString SelectedText() const;
    void SelectAll();
    void Copy() const;

    // Offsets count the characters of toPlainText(), a line end one.
    qsizetype TextLength() const { return Text.TextLength(); }
    // The selection in text order, both the same when nothing is selected, and the end that the mouse and the shift
    // keys move.
    std::pair<qsizetype, qsizetype> SelectionOffsets() const;
    qsizetype SelectionEndOffset() const { return OffsetOf(Clamped(Cursor)); }
    void SelectOffsets(qsizetype anchor, qsizetype end);
    // Where the character at offset is drawn, in the viewport; null when it is not in view.
    QRect CharacterRect(qsizetype offset) const;
    // The offset nearest to a point of the viewport.
    qsizetype OffsetAt(const QPoint &point) const;
    // Scrolls the line of offset into view.
    void ShowOffset(qsizetype offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // A place between two characters: the line's number (MemoLines) and the column.
    struct Place
    {
        qint64 Line = 0;
        qsizetype Column = 0;
        auto operator<=>(const Place &) const = default;
    };
    // One row of wrapped text in view.
    struct Row
    {
        qint64 Line;
        qsizetype Start;
        qsizetype End;
        int Top;
    };
    using RowEnds = QVarLengthArray<qsizetype, 8>;

    RowEnds RowsOf(const QString &line) const;
    qreal WrapWidth() const;
    QList<Row> RowsInView() const;
    // The first line in view when the view ends with line last, and when it ends with the text.
    qint64 TopShowingAtBottom(qint64 last) const;
    qint64 EndTop() const;
    void SyncScrollBar();
    // Whether the scroll bar stands at its end.
    bool ShowsEnd() const;
    // Fits the scroll bar to the text and the view, first moving the view to the end of the text when showEnd.
    void Resync(bool showEnd);
    void ScrollTo(qint64 top);
    void EnsureVisible(qint64 line);

    // Removes the oldest count lines.
    void RemoveOldest(qsizetype count);

    Place Clamped(Place place) const;
    Place EndPlace() const;
    qsizetype OffsetOf(Place place) const { return Text.OffsetOf(place.Line, place.Column); }
    Place PlaceOf(qsizetype offset) const;
    Place PlaceAt(const QPoint &point) const;
    // The selection in text order; empty when both are the same.
    std::pair<Place, Place> Selection() const;
    // Shows the selection from anchor to cursor (both the same: none).
    void Select(Place anchor, Place cursor);
    // Moves the selection's end for a shift key; false for any other key.
    bool MoveCursor(const QKeyEvent *event);
    void SelectWordAt(Place place);
    void PaintRow(QPainter &painter, const Row &row, const std::pair<Place, Place> &selection) const;

    MemoLines Text;
    std::unique_ptr<TextGlyphs> Glyphs;
    qint64 TopLine = 0;
    bool SyncingScrollBar = false;
    // No click yet: the cursor stands at the end of the text.
    Place Anchor{std::numeric_limits<qint64>::max(), 0};
    Place Cursor{std::numeric_limits<qint64>::max(), 0};
};
