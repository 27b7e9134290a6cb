/*
 * Shapes a QCalendarWidget from outside, through the table view inside it. InstallCalendarLook
 * wraps the view's delegate, sets one event filter on both the grid and the view's viewport, then
 * applies the colours and day names a first time. Later events make the filter run FitDayNames or
 * ColourWeekends again. Nothing about the layout is cached: header row, week column and first day
 * are read from the grid at each use, so a changed setting cannot leave stale state here.
 */
#include "controls/calendar_look.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolTip>

#include <algorithm>

#include "controls/readable_colour.h"

namespace quillory::controls {
namespace {

// Qt offers no accessor for this view, so it is looked up by its internal object name. The result
// is null if no child has that name, and the callers check for that.
QAbstractItemView* DayView(const QCalendarWidget& grid) {
    return grid.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

bool HasHeaderRow(const QCalendarWidget& grid) {
    return grid.horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader;
}

// The week-number column, when shown, is column 0 and the days follow it.
int FirstDayColumn(const QCalendarWidget& grid) {
    return grid.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
}

// Days number 1 to 7, so the sum is taken from 0 and shifted back. With Sunday (7) first and a
// week column, column 1 gives (7 - 1 + 0) % 7 + 1 = 7, Sunday, and column 2 gives 7 % 7 + 1 = 1,
// Monday. The week column itself must not be passed: its offset is -1, which with Monday first
// gives 0, no day.
Qt::DayOfWeek DayOfColumn(const QCalendarWidget& grid, int column) {
    const int offset = column - FirstDayColumn(grid);  // [0, 6]
    return static_cast<Qt::DayOfWeek>((grid.firstDayOfWeek() - 1 + offset) % 7 + 1);
}

// The gap that the grid's delegate (a QItemDelegate) leaves on each side of a cell's text.
int TextMargin(const QWidget* view) {
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The grid's own delegate draws every cell; this one adds the week column's header and the
// tooltips of the header row.
class HeaderDelegate : public QAbstractItemDelegate {
public:
    // The grid is the parent and so deletes this delegate; the wrapped one is only borrowed.
    HeaderDelegate(QCalendarWidget* grid, QAbstractItemDelegate* own)
        : QAbstractItemDelegate(grid), grid_(grid), own_(own) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        own_->paint(painter, option, index);
        if (!isWeekHeader(index)) return;
        // The view draws its other cells with the same painter, so the font and pen set here must
        // not outlast this cell.
        painter->save();
        // The model's font and colour for this cell are used where it gives them; otherwise the
        // painter's font and the palette's text colour stand.
        if (const QVariant font = index.data(Qt::FontRole); font.isValid()) painter->setFont(font.value<QFont>());
        const QVariant colour = index.data(Qt::ForegroundRole);
        painter->setPen(colour.isValid() ? colour.value<QColor>() : option.palette.color(QPalette::Text));
        const int margin = TextMargin(option.widget);
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        painter->drawText(room, Qt::AlignCenter,
                          painter->fontMetrics().elidedText(WeekHeaderText(), Qt::ElideRight, room.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return own_->sizeHint(option, index);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        QString tip;
        if (isWeekHeader(index)) {
            tip = QStringLiteral("ISO 8601 week number");
        } else if (isHeaderRow(index) && index.column() >= FirstDayColumn(*grid_)) {
            tip = view->locale().dayName(DayOfColumn(*grid_, index.column()), QLocale::LongFormat);
        }
        if (tip.isEmpty()) return own_->helpEvent(event, view, option, index);
        // The rectangle is in viewport coordinates, hence the viewport as the tip's widget; the
        // tip goes away once the mouse leaves that cell.
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        return true;
    }

private:
    // Row 0 holds the header only while one is shown; without it, row 0 is the first row of days.
    bool isHeaderRow(const QModelIndex& index) const { return index.row() == 0 && HasHeaderRow(*grid_); }
    bool isWeekHeader(const QModelIndex& index) const {
        return isHeaderRow(index) && index.column() == 0 && FirstDayColumn(*grid_) == 1;
    }

    QCalendarWidget* grid_;
    QAbstractItemDelegate* own_;  // the grid's, which it owns
};

// Starts from pure red on each call, so repeated palette changes do not build on an already
// adjusted colour. The day's existing format is read first to keep its other properties.
void ColourWeekends(QCalendarWidget& grid) {
    const QColor base = grid.palette().color(QPalette::Base);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = grid.weekdayTextFormat(day);
        format.setForeground(ReadableOn(QColor(Qt::red), base));
        grid.setWeekdayTextFormat(day, format);
    }
}

// Follows what changes the room of the day names and the colour of the base.
class LookKeeper : public QObject {
public:
    explicit LookKeeper(QCalendarWidget* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::LocaleChange:
            case QEvent::StyleChange: FitDayNames(*grid_); break;
            case QEvent::PaletteChange: ColourWeekends(*grid_); break;
            default: break;
        }
        // The filter only watches: false lets the event go on to the widget it was meant for.
        return false;
    }

private:
    QCalendarWidget* grid_;
};

}  // namespace

QString WeekHeaderText() { return QStringLiteral("Wk"); }

void InstallCalendarLook(QCalendarWidget* grid) {
    QAbstractItemView* view = DayView(*grid);
    if (!view) return;
    // The view neither owns nor deletes a delegate it is given, so the old one stays valid inside
    // the wrapper. Call this once per grid: a second call would wrap the wrapper and add another
    // keeper.
    view->setItemDelegate(new HeaderDelegate(grid, view->itemDelegate()));
    auto* keeper = new LookKeeper(grid);
    grid->installEventFilter(keeper);
    // The fit measures the viewport, so its own resizes count too, not just the grid's.
    view->viewport()->installEventFilter(keeper);
    ColourWeekends(*grid);
    FitDayNames(*grid);
}

void FitDayNames(QCalendarWidget& grid) {
    const QAbstractItemView* view = DayView(grid);
    // A hidden header stays hidden: setting a name format below would bring it back.
    if (!view || !view->model() || !HasHeaderRow(grid)) return;
    // The week column counts as a column here: 280 pixels over 8 columns leave 35 each. With a
    // widest name of 24 and a margin of 3, 24 + 6 = 30 fits and the short names stay; at 200
    // pixels a cell has 25 and the single letters take over.
    const int cell = view->viewport()->width() / view->model()->columnCount();
    const QVariant font = view->model()->index(0, FirstDayColumn(grid)).data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
    // One width decides for all seven days, so the header never mixes the two styles.
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        widest = std::max(widest, metrics.horizontalAdvance(view->locale().dayName(day, QLocale::ShortFormat)));
    }
    const auto format = widest + 2 * TextMargin(view) <= cell ? QCalendarWidget::ShortDayNames
                                                               : QCalendarWidget::SingleLetterDayNames;
    if (grid.horizontalHeaderFormat() != format) grid.setHorizontalHeaderFormat(format);
}

}  // namespace quillory::controls
