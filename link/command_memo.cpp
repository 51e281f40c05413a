/*
 * Shows a bounded run of text lines, wrapped to the view, that can be scrolled, selected and
 * copied but not edited. The top of the view and both ends of the selection are kept as line
 * numbers, not indexes, so they stay with their text when the oldest lines go. Text changes pass
 * through AppendLines and RemoveOldest, and Resync then settles the scroll bar and asks for a
 * repaint. No layout is stored: RowsInView works it out from TopLine whenever painting, hit
 * testing or the accessibility layer needs it.
 */
#include "link/command_memo.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "link/command_memo_accessible.h"
#include "link/text_glyphs.h"

namespace {

// The space between the frame and the text, as a plain text editor leaves it: at the sides, above the oldest line
// and below the newest.
constexpr int Margin = 4;

// The background as a style sheet may give it: a gradient of one colour is filled as that colour, which costs far
// less for a view that is drawn anew for every batch of lines.
QBrush Flattened(const QBrush &brush)
{
    // A brush without a gradient gives null here and is returned as it came, as is a gradient with
    // two different stop colours.
    const QGradient *gradient = brush.gradient();
    if (gradient == nullptr || gradient->stops().isEmpty())
        return brush;
    const QColor colour = gradient->stops().constFirst().second;
    for (const QGradientStop &stop : gradient->stops()) {
        if (stop.second != colour)
            return brush;
    }
    return colour;
}

// The underscore counts as part of a word, so a double click in "_OWD3|2150" takes "_OWD3" whole
// and stops at the bar.
bool WordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

CommandMemo::CommandMemo(QWidget *parent)
    : QAbstractScrollArea(parent)
    , Text(CommandMemoMaxLines + 1)
    , Glyphs(std::make_unique<TextGlyphs>(font()))
{
    setFocusPolicy(Qt::StrongFocus);
    // Rows wrap at the viewport's width, so there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // The memo paints all of its view, so a new line repaints the memo alone and not what lies behind it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    InstallCommandMemoAccessible();
}

// Defined here because the unique_ptr can only destroy TextGlyphs where that type is complete.
CommandMemo::~CommandMemo() = default;

void CommandMemo::setPlainText(const QString &text)
{
    // Splitting an empty string would give one empty line, so empty text stops after the clear and
    // leaves no line at all. Of a longer text than the memo holds, the last lines stay, and the
    // view is left at the first of them.
    clear();
    if (!text.isEmpty())
        AppendLines(text.split(u'\n'), Text.Maximum(), false);
}

void CommandMemo::appendPlainText(const QString &text)
{
    // ShowsEnd is asked before the text changes: a view at the end follows the new lines, one
    // scrolled up keeps its place. Empty text adds one empty line here.
    AppendLines(text.split(u'\n'), Text.Maximum(), ShowsEnd());
}

void CommandMemo::clear()
{
    RemoveOldest(Text.Count());
    // A line number beyond any text is clamped to the end whenever it is read, so the cursor stays
    // behind the last line as new ones arrive, and equal ends mean no selection.
    Anchor = Cursor = Place{std::numeric_limits<qint64>::max(), 0};
    ScrollTo(Text.FirstNumber());
}

// The oldest lines make room first; lines of the batch that would go at once are not added. So the accessibility
// layer hears of the batch once: the text that went, then the text that came. Only while a screen reader or UI
// automation listens is the text of a change put together, so that a flood does not pay for it otherwise. The view
// moves once, so that the scroll bar is only redrawn when its place really changed.
void CommandMemo::AppendLines(const QStringList &lines, qsizetype keep, bool showEnd)
{
    keep = qMin(keep, Text.Maximum());
    // With keep 5, 4 lines held and a batch of 3, all 3 are added and the 2 oldest go, which
    // leaves 5. With a batch of 7, the 4 held lines go and the first 2 of the batch are skipped.
    const qsizetype adding = qMin(keep, lines.size());
    RemoveOldest(Text.Count() - (keep - adding));
    if (adding > 0) {
        // Taken before anything is added, since this is where the new text begins. The line break
        // that joins it to an earlier line belongs to the inserted text.
        const qsizetype at = Text.TextLength();
        const bool afterLine = Text.Count() > 0;
        const qint64 firstNew = Text.EndNumber();
        for (qsizetype i = lines.size() - adding; i < lines.size(); ++i)
            Text.Append(lines[i]);
        if (QAccessible::isActive())
            AnnounceMemoTextInserted(
                this, at, (afterLine ? QStringLiteral("\n") : QString()) + Text.Joined(firstNew, Text.EndNumber()));
    }
    Resync(showEnd);
}

void CommandMemo::RemoveOldest(qsizetype count)
{
    // AppendLines passes a negative count while there is still room for the batch.
    if (count <= 0)
        return;
    QString removed;
    if (QAccessible::isActive()) {
        // The text has to be read before KeepLast drops it. Removing two of the lines a, b and c
        // takes "a\nb\n"; removing all three takes "a\nb\nc", as no break is left to go with them.
        removed = Text.Joined(Text.FirstNumber(), Text.FirstNumber() + count);
        if (count < Text.Count())
            removed += u'\n';
    }
    Text.KeepLast(Text.Count() - count);
    AnnounceMemoTextRemoved(this, 0, removed);
}

void CommandMemo::ScrollToEnd()
{
    Resync(true);
}

// The index counts from the oldest line held. A line counts as shown only when all its wrapped
// rows fit: RowsInView lists the rows of its last line even below the lower edge, so with one of
// three rows cut off, 2 is compared with 3 and the answer is false.
bool CommandMemo::ShowsLine(qsizetype index) const
{
    const qint64 number = Text.FirstNumber() + index;
    if (index < 0 || index >= Text.Count() || number < TopLine)
        return false;
    qsizetype whole = 0;
    for (const Row &row : RowsInView()) {
        if (row.Line == number && row.Top + Glyphs->RowHeight() <= viewport()->height())
            ++whole;
    }
    return whole == RowsOf(Text.Numbered(number)).size();
}

QString CommandMemo::SelectedText() const
{
    const auto [from, to] = Selection();
    QString text;
    // Testing from != to first keeps an empty selection, and so an empty memo, from reading any
    // line.
    for (qint64 number = from.Line; from != to && number <= to.Line; ++number) {
        const QString &line = Text.Numbered(number);
        const qsizetype start = number == from.Line ? from.Column : 0;
        const qsizetype end = number == to.Line ? to.Column : line.size();
        if (number != from.Line)
            text += u'\n';
        text += QStringView(line).mid(start, end - start);
    }
    return text;
}

void CommandMemo::SelectAll()
{
    Select(Place{Text.FirstNumber(), 0}, EndPlace());
}

void CommandMemo::Copy() const
{
    // With nothing selected the clipboard keeps what it had.
    if (const QString text = SelectedText(); !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

// Returns the column after each wrapped row's last character: a line of 100 characters broken at
// 40 and 80 gives 40, 80, 100. The do loop gives an empty line its one row. RowEnd must move past
// start while text remains, or the loop would not end.
CommandMemo::RowEnds CommandMemo::RowsOf(const QString &line) const
{
    RowEnds ends;
    const qreal width = WrapWidth();
    qsizetype start = 0;
    do {
        start = Glyphs->RowEnd(line, start, width);
        ends.append(start);
    } while (start < line.size());
    return ends;
}

qreal CommandMemo::WrapWidth() const
{
    // A viewport no wider than the two margins still gets a positive width to wrap at.
    return qMax(1, viewport()->width() - 2 * Margin);
}

QList<CommandMemo::Row> CommandMemo::RowsInView() const
{
    QList<Row> rows;
    // The upper margin is there only when the oldest line is on top; a view scrolled further down
    // starts flush with the edge. TopLine can lag behind the oldest line after a removal, hence
    // the qMax below.
    int top = TopLine <= Text.FirstNumber() ? Margin : 0;
    for (qint64 number = qMax(TopLine, Text.FirstNumber()); number < Text.EndNumber() && top < viewport()->height();
         ++number) {
        qsizetype start = 0;
        for (const qsizetype end : RowsOf(Text.Numbered(number))) {
            rows.append(Row{number, start, end, top});
            start = end;
            top += Glyphs->RowHeight();
        }
    }
    return rows;
}

qint64 CommandMemo::EndTop() const
{
    return Text.Count() > 0 ? TopShowingAtBottom(Text.EndNumber() - 1) : Text.FirstNumber();
}

qint64 CommandMemo::TopShowingAtBottom(qint64 last) const
{
    const int room = viewport()->height() - Margin - 1;
    int used = 0;
    qint64 top = last;
    for (qint64 number = last; number >= Text.FirstNumber(); --number) {
        used += int(RowsOf(Text.Numbered(number)).size()) * Glyphs->RowHeight();
        if (used > room && number != last)
            break;
        top = number;
    }
    return top;
}

// The scroll bar counts lines from the oldest held; its end shows the last line at the bottom.
void CommandMemo::SyncScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const qint64 first = Text.FirstNumber();
    const qint64 endTop = EndTop();
    // Changing the range or the value can call scrollContentsBy, which would overwrite TopLine
    // with a half-updated bar value; the flag holds it off.
    SyncingScrollBar = true;
    bar->setRange(0, int(endTop - first));
    bar->setPageStep(qMax(1, viewport()->height() / Glyphs->RowHeight()));
    bar->setValue(int(qBound(first, TopLine, endTop) - first));
    SyncingScrollBar = false;
    // Takes back the bounded value, so bar and view agree. With first 200, endTop 260 and TopLine
    // 190, the bar runs from 0 to 60, stands at 0, and TopLine becomes 200.
    TopLine = first + bar->value();
}

bool CommandMemo::ShowsEnd() const
{
    const QScrollBar *bar = verticalScrollBar();
    // Also true when all the text fits, since the range is then 0 to 0. Callers must ask before
    // the text or the size changes the range.
    return bar->value() == bar->maximum();
}

void CommandMemo::Resync(bool showEnd)
{
    if (showEnd)
        TopLine = EndTop();
    SyncScrollBar();
    viewport()->update();
}

void CommandMemo::ScrollTo(qint64 top)
{
    // Any line number will do here, because SyncScrollBar bounds it to the text.
    TopLine = top;
    Resync(false);
}

void CommandMemo::EnsureVisible(qint64 line)
{
    // A line above the view comes to its top, one below or partly cut comes to its bottom, and one
    // already shown whole leaves the view still.
    if (line < TopLine)
        ScrollTo(line);
    else if (!ShowsLine(line - Text.FirstNumber()))
        ScrollTo(TopShowingAtBottom(line));
}

CommandMemo::Place CommandMemo::Clamped(Place place) const
{
    if (Text.Count() == 0 || place.Line < Text.FirstNumber())
        return Place{Text.FirstNumber(), 0};
    if (place.Line >= Text.EndNumber())
        return EndPlace();
    return Place{place.Line, qMin(place.Column, Text.Numbered(place.Line).size())};
}

CommandMemo::Place CommandMemo::EndPlace() const
{
    if (Text.Count() == 0)
        return Place{Text.FirstNumber(), 0};
    return Place{Text.EndNumber() - 1, Text.Numbered(Text.EndNumber() - 1).size()};
}

CommandMemo::Place CommandMemo::PlaceAt(const QPoint &point) const
{
    const QList<Row> rows = RowsInView();
    if (rows.isEmpty())
        return EndPlace();
    // A point below the last row counts as on that row; one above the first row meets the first
    // test and counts as on the first.
    const Row *hit = &rows.constLast();
    for (const Row &row : rows) {
        if (point.y() < row.Top + Glyphs->RowHeight()) {
            hit = &row;
            break;
        }
    }
    const QStringView text = QStringView(Text.Numbered(hit->Line)).mid(hit->Start, hit->End - hit->Start);
    return Place{hit->Line, hit->Start + Glyphs->ColumnAt(text, point.x() - Margin)};
}

std::pair<CommandMemo::Place, CommandMemo::Place> CommandMemo::Selection() const
{
    // std::minmax returns references to the two temporaries, so the return type must stay a pair
    // of values: they are copied before the statement ends.
    return std::minmax(Clamped(Anchor), Clamped(Cursor));
}

void CommandMemo::Select(Place anchor, Place cursor)
{
    // The anchor may lie after the cursor; Selection puts them in order.
    Anchor = anchor;
    Cursor = cursor;
    viewport()->update();
    AnnounceMemoSelection(this);
}

CommandMemo::Place CommandMemo::PlaceOf(qsizetype offset) const
{
    const auto [line, column] = Text.PlaceOf(offset);
    return Place{line, column};
}

// Offsets count from the start of the oldest line held, so unlike places they shift when lines are
// removed.
std::pair<qsizetype, qsizetype> CommandMemo::SelectionOffsets() const
{
    const auto [from, to] = Selection();
    return {OffsetOf(from), OffsetOf(to)};
}

void CommandMemo::SelectOffsets(qsizetype anchor, qsizetype end)
{
    Select(PlaceOf(anchor), PlaceOf(end));
}

// The rectangle is in viewport coordinates. It is empty when the place is on no row that
// RowsInView lists, and one pixel wide at the end of a line, where there is no character to
// measure.
QRect CommandMemo::CharacterRect(qsizetype offset) const
{
    if (Text.Count() == 0)
        return QRect();
    const Place place = PlaceOf(offset);
    const QString &line = Text.Numbered(place.Line);
    for (const Row &row : RowsInView()) {
        // A place where a row wraps belongs to the next row; the line's end to its last row.
        if (row.Line != place.Line || place.Column < row.Start || (place.Column >= row.End && row.End < line.size()))
            continue;
        const QStringView text(line);
        const qreal left = Margin + Glyphs->Width(text.mid(row.Start, place.Column - row.Start));
        const qreal width = place.Column < line.size() ? Glyphs->Width(text.mid(place.Column, 1)) : 0;
        return QRectF(left, row.Top, qMax<qreal>(1, width), Glyphs->RowHeight()).toAlignedRect();
    }
    return QRect();
}

qsizetype CommandMemo::OffsetAt(const QPoint &point) const
{
    return OffsetOf(PlaceAt(point));
}

void CommandMemo::ShowOffset(qsizetype offset)
{
    if (Text.Count() > 0)
        EnsureVisible(PlaceOf(offset).Line);
}

// The memo must hold text, as the line is read at once. A place just behind a word still takes
// that word, because the search backwards looks at the character before it.
void CommandMemo::SelectWordAt(Place place)
{
    const QString &line = Text.Numbered(place.Line);
    qsizetype from = place.Column;
    while (from > 0 && WordCharacter(line[from - 1]))
        --from;
    qsizetype to = place.Column;
    while (to < line.size() && WordCharacter(line[to]))
        ++to;
    // Between characters that belong to no word, the one after the place is selected alone: column
    // 2 of "a = b" takes "=". At the end of the line the selection stays empty.
    if (from == to && to < line.size())
        ++to;
    Select(Place{place.Line, from}, Place{place.Line, to});
}

// The shift keys move the selection's moving end; without a selection it starts where the cursor stands.
bool CommandMemo::MoveCursor(const QKeyEvent *event)
{
    Place place = Clamped(Cursor);
    const qint64 first = Text.FirstNumber();
    const qint64 last = Text.EndNumber() - 1;
    // Reads the cursor's line, so the caller must have made sure that the memo holds text.
    const qsizetype size = Text.Numbered(place.Line).size();
    const auto sizeOf = [this](qint64 line) { return Text.Numbered(line).size(); };
    // The page step is the number of rows that fit, used here as a number of lines, so wrapped
    // lines make the jump longer than one view.
    const qint64 page = verticalScrollBar()->pageStep();
    if (event->matches(QKeySequence::SelectNextChar))
        place = place.Column < size ? Place{place.Line, place.Column + 1}
                : place.Line < last ? Place{place.Line + 1, 0}
                                    : place;
    else if (event->matches(QKeySequence::SelectPreviousChar))
        place = place.Column > 0     ? Place{place.Line, place.Column - 1}
                : place.Line > first ? Place{place.Line - 1, sizeOf(place.Line - 1)}
                                     : place;
    else if (event->matches(QKeySequence::SelectNextLine))
        place = place.Line < last ? Place{place.Line + 1, place.Column} : Place{last, size};
    else if (event->matches(QKeySequence::SelectPreviousLine))
        place = place.Line > first ? Place{place.Line - 1, place.Column} : Place{first, 0};
    else if (event->matches(QKeySequence::SelectNextPage))
        place = place.Line + page <= last ? Place{place.Line + page, place.Column} : Place{last, sizeOf(last)};
    else if (event->matches(QKeySequence::SelectPreviousPage))
        place = place.Line - page >= first ? Place{place.Line - page, place.Column} : Place{first, 0};
    else if (event->matches(QKeySequence::SelectStartOfLine))
        place.Column = 0;
    else if (event->matches(QKeySequence::SelectEndOfLine))
        place.Column = size;
    else if (event->matches(QKeySequence::SelectStartOfDocument))
        place = Place{first, 0};
    else if (event->matches(QKeySequence::SelectEndOfDocument))
        place = EndPlace();
    else
        return false;
    // Moves up or down keep the column, and Clamped trims it: column 30 on a line of 12 characters
    // becomes 12, and the next move starts from 12. With no selection the anchor is pinned to the
    // clamped cursor, as the place left by clear() would otherwise move on with new lines.
    Select(Clamped(Anchor) == Clamped(Cursor) ? Clamped(Cursor) : Anchor, Clamped(place));
    EnsureVisible(Cursor.Line);
    return true;
}

void CommandMemo::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    // An opaque viewport is not erased by Qt before painting, so without this fill old rows would
    // show through.
    painter.fillRect(viewport()->rect(), Flattened(palette().brush(QPalette::Base)));
    const auto selection = Selection();
    for (const Row &row : RowsInView()) {
        // QRect's bottom() is the last pixel row inside, hence the 1 added to compare edges.
        if (row.Top < event->rect().bottom() + 1 && row.Top + Glyphs->RowHeight() > event->rect().top())
            PaintRow(painter, row, selection);
    }
}

// Draws the whole row in the normal colour, then covers the selected part with the highlight and
// draws that text again on it.
void CommandMemo::PaintRow(QPainter &painter, const Row &row, const std::pair<Place, Place> &selection) const
{
    const QString &line = Text.Numbered(row.Line);
    const QPointF origin(Margin, row.Top + Glyphs->Ascent());
    painter.setPen(palette().color(QPalette::Text));
    Glyphs->Draw(painter, origin, QStringView(line).mid(row.Start, row.End - row.Start));

    const auto &[from, to] = selection;
    // On rows outside the selection start is not below end, and nothing is highlighted. For a row
    // of columns 40 to 80, a selection from column 50 to a later line gives 50 to 80; one of
    // columns 10 to 20 gives 40 and 20, so nothing.
    const qsizetype start = from.Line < row.Line    ? row.Start
                            : from.Line == row.Line ? qMax(row.Start, from.Column)
                                                    : row.End;
    const qsizetype end = to.Line > row.Line ? row.End : to.Line == row.Line ? qMin(row.End, to.Column) : row.Start;
    if (start >= end)
        return;
    const QStringView selected = QStringView(line).mid(start, end - start);
    const qreal left = Margin + Glyphs->Width(QStringView(line).mid(row.Start, start - row.Start));
    painter.fillRect(QRectF(left, row.Top, Glyphs->Width(selected), Glyphs->RowHeight()),
                     palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    Glyphs->Draw(painter, QPointF(left, origin.y()), selected);
}

void CommandMemo::resizeEvent(QResizeEvent *event)
{
    // Asked while the bar still has the old range. A new width wraps the lines afresh and moves
    // the end, so a view that was at the end has to be sent there again.
    const bool showedEnd = ShowsEnd();
    QAbstractScrollArea::resizeEvent(event);
    Resync(showedEnd);
}

void CommandMemo::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Row height and widths come from Glyphs, so it must be rebuilt for the new font before
        // Resync lays the lines out.
        Glyphs = std::make_unique<TextGlyphs>(font());
        Resync(false);
    }
}

// The distances are ignored: the view is not shifted by pixels but laid out again from the line
// the bar now names.
void CommandMemo::scrollContentsBy(int, int)
{
    if (!SyncingScrollBar)
        TopLine = Text.FirstNumber() + verticalScrollBar()->value();
    viewport()->update();
}

void CommandMemo::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const Place place = PlaceAt(event->position().toPoint());
    // With shift the anchor stays and the selection reaches to the click; a plain click puts both
    // ends at one place, which clears the selection.
    Select(event->modifiers() & Qt::ShiftModifier ? Anchor : place, place);
}

void CommandMemo::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Dragging past the top or the bottom scrolls on, a line at a time.
    const QPoint point = event->position().toPoint();
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Looked up after the scroll step, so the selection takes in the line that has just come into
    // view.
    Select(Anchor, PlaceAt(point));
}

void CommandMemo::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Platforms with a separate mouse selection, such as X11, get the text there as well; the
    // ordinary clipboard is left alone.
    if (event->button() == Qt::LeftButton && clipboard->supportsSelection())
        if (const QString text = SelectedText(); !text.isEmpty())
            clipboard->setText(text, QClipboard::Selection);
}

void CommandMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    // SelectWordAt reads a line, so an empty memo must stop here.
    if (event->button() != Qt::LeftButton || Text.Count() == 0)
        return;
    SelectWordAt(PlaceAt(event->position().toPoint()));
}

void CommandMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::MoveToStartOfDocument) ||
               (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier)) {
        // Home and End without shift move only the view; the selection stays as it is.
        ScrollTo(Text.FirstNumber());
    } else if (event->matches(QKeySequence::MoveToEndOfDocument) ||
               (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier)) {
        ScrollToEnd();
    } else if (event->key() == Qt::Key_Space) {
        // As in a read-only text view, the space bar turns the page, with shift back.
        verticalScrollBar()->triggerAction((event->modifiers() & Qt::ShiftModifier)
                                               ? QAbstractSlider::SliderPageStepSub
                                               : QAbstractSlider::SliderPageStepAdd);
    } else if (Text.Count() == 0 || !MoveCursor(event)) {
        // Reached by keys that MoveCursor does not know, and by any not handled above while the
        // memo is empty, since the count is tested before MoveCursor may read a line.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void CommandMemo::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(tr("&Copy"), this, &CommandMemo::Copy);
    copy->setShortcut(QKeySequence::Copy);
    // Decided once, when the menu opens. exec() runs an event loop, so the text can change while
    // the menu is up; Copy therefore checks for an empty selection itself.
    copy->setEnabled(!SelectedText().isEmpty());
    QAction *all = menu.addAction(tr("Select All"), this, &CommandMemo::SelectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(Text.Count() > 0);
    menu.exec(event->globalPos());
}
