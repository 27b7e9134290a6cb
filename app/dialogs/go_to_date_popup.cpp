/*
 * Turns one typed line into a date for the window. open() gathers a reader context, sizes and
 * places the popup over the target's control and shows it; from then on a change of the text runs
 * showReading() and Enter runs enter(), both of which read through ReadDate with what context()
 * hands out. A text that fails arrives as DateReadError and ends in showError(), with the popup
 * still open. One that reads is remembered and goes to SetDateTarget. The free functions at the
 * end keep one popup per window and open it from the shortcut or the menu.
 */
#include "app/dialogs/go_to_date_popup.h"

#include <QAction>
#include <QPalette>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/date_reader_context.h"
#include "app/handlers/display_format.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "services/event_relay.h"
#include "services/text.h"
#include "services/user_locale.h"

namespace quillory::app {
namespace {

const QString kTitle = QString::fromUtf16(u"Go to date\u2026");
constexpr int kWidth = 300;

// Both calendars share the plain title: their cases break out of the switch to the last return.
QString TitleOf(DateTarget target) {
    switch (target) {
        case DateTarget::RangeStart: return kTitle + QStringLiteral(" (Start Date and Time)");
        case DateTarget::RangeEnd: return kTitle + QStringLiteral(" (End Date and Time)");
        case DateTarget::Calendar1:
        case DateTarget::Calendar2: break;
    }
    return kTitle;
}

// The date in the display format, and the time of day when one was read.
QString ValueText(const Form& form, const DateReading& reading) {
    std::u16string text = FormatDateValue(services::WindowLocale(), DisplayFormat(form), reading.value);
    if (reading.hasTime) text += u"  " + LongTimeText(services::WindowLocale(), reading.value);
    return services::qs(text);
}

// The text with the character at the column (counted in UTF-16 code units from 1) in bold,
// underlined and in the palette's highlight; a column past the end marks a blank there, where
// something was expected.
QString MarkedText(const QString& text, int column, const QPalette& palette) {
    // The clamp keeps a column before the start or past the end inside the text. For "ab", column
    // 2 gives position 1 and marks "b"; column 3 gives position 2, length 0, and marks a blank.
    const qsizetype at = std::clamp<qsizetype>(column - 1, 0, text.size());
    qsizetype length = at < text.size() ? 1 : 0;
    // A character outside the basic plane takes two code units; marking one of them would cut it
    // into two broken halves.
    if (length && text.at(at).isHighSurrogate() && at + 1 < text.size()) length = 2;
    const QString marked = length ? text.mid(at, length).toHtmlEscaped() : QStringLiteral("&nbsp;");
    const QString highlight = QStringLiteral("<span style=\"background-color:%1; color:%2\">")
                                  .arg(palette.color(QPalette::Highlight).name(),
                                       palette.color(QPalette::HighlightedText).name());
    // The three pieces are cut first and escaped afterwards, since escaping turns "<" into "&lt;"
    // and would shift the column. pre-wrap keeps runs of blanks, which HTML would fold into one.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + text.left(at).toHtmlEscaped() + highlight +
           QStringLiteral("<b><u>") + marked + QStringLiteral("</u></b></span>") +
           text.mid(at + length).toHtmlEscaped() + QStringLiteral("</span>");
}

}  // namespace

GoToDatePopup::GoToDatePopup(Form& form)
    : QFrame(form.Form1, Qt::Popup),
      form_(form),
      title_(new QLabel(kTitle, this)),
      line_(new controls::HistoryEdit(kHistoryLength, this)),
      preview_(new QLabel(this)),
      note_(new QLabel(this)) {
    setObjectName(QStringLiteral("GoToDatePopup"));
    line_->setObjectName(QStringLiteral("GoToDateLine"));
    preview_->setObjectName(QStringLiteral("GoToDatePreview"));
    note_->setObjectName(QStringLiteral("GoToDateNote"));
    setAttribute(Qt::WA_WindowPropagation);  // the window's palette and font, as its controls take them
    setFrameShape(QFrame::StyledPanel);
    // With the width fixed and the labels wrapping, adjustSize() has only the height to change.
    setFixedWidth(kWidth);

    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    line_->setAccessibleName(kTitle);
    line_->setPlaceholderText(QString::fromUtf16(u"2026-12-16, next friday, +3w 2d\u2026"));
    line_->setClearButtonEnabled(true);
    line_->setToolTip(QStringLiteral("A date, a word such as next friday or next month, or an offset such as +3w 2d; "
                                     "Enter goes there, Up and Down recall earlier entries"));
    preview_->setToolTip(QStringLiteral("The day the text reads as, or why it cannot be read"));
    note_->setToolTip(QStringLiteral("How the text was read where it could mean more than one day"));
    preview_->setWordWrap(true);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setWordWrap(true);
    QFont small = note_->font();
    small.setItalic(true);
    note_->setFont(small);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(4);
    column->addWidget(title_);
    column->addWidget(line_);
    column->addWidget(preview_);
    column->addWidget(note_);

    // RunHandler stands between Qt and the handler, since an exception must not travel through
    // Qt's signal code.
    connect(line_, &QLineEdit::textChanged, this, [this] { services::RunHandler([this] { showReading(); }); });
    connect(line_, &QLineEdit::returnPressed, this, [this] { services::RunHandler([this] { enter(); }); });
}

// The context comes first because the reading below uses it. showReading() is called outright, so
// that the preview and note of the last opening go even if the line was empty already and signals
// no change. The place is settled before show(), so the popup does not jump.
void GoToDatePopup::open(DateTarget target) {
    context_ = ReaderContext(form_);
    target_ = target;
    title_->setText(TitleOf(target));
    line_->startLine();
    showReading();
    placeOver(ScreenArea(form_, TargetControl(form_, target)));
    show();
    line_->setFocus(Qt::PopupFocusReason);
}

// Builds the context if hideEvent() has dropped it, and sets the clock at each call, so that a
// text such as "now" means the moment of the reading. The reference holds until the popup hides.
const DateReaderContext& GoToDatePopup::context() {
    if (!context_) context_ = ReaderContext(form_);
    context_->now = NowValue();
    return *context_;
}

void GoToDatePopup::hideEvent(QHideEvent* event) {
    context_.reset();  // the window's settings may change before the next opening
    QFrame::hideEvent(event);
}

// A reading of the moment: the clock is read again at each change.
void GoToDatePopup::showReading() {
    const QString text = line_->text();
    // Emptied before the reading, so that a blank line shows nothing and a failed reading leaves
    // no old note beside its error.
    preview_->clear();
    note_->clear();
    note_->hide();
    if (!text.trimmed().isEmpty()) {
        try {
            const DateReading reading = ReadDate(services::u16(text), context());
            // showError() leaves the label in rich text, so the format is set back each time.
            preview_->setTextFormat(Qt::PlainText);
            preview_->setText(ValueText(form_, reading));
            if (reading.shortDateOrder) {
                note_->setText(services::qs(ShortDateOrderNote(*reading.shortDateOrder)));
                note_->show();
            }
        } catch (const DateReadError& error) {
            showError(text, error.message(), error.column());
        }
    }
    // The popup grows or shrinks from the place open() gave it; placeOver() is not run again here.
    adjustSize();
}

// The label takes HTML here, so the message is escaped as well as the typed text.
void GoToDatePopup::showError(const QString& text, const std::u16string& message, int column) {
    preview_->setTextFormat(Qt::RichText);
    preview_->setText(MarkedText(text, column, palette()) + QStringLiteral("<br>") + services::qs(message).toHtmlEscaped());
}

// The target is set after the popup has gone, so that a message of its chain stands alone.
void GoToDatePopup::enter() {
    // Read again, not taken from the preview, so that a time relative to now counts from the Enter
    // key. The return on an error comes before remember(): a text that does not read never enters
    // the history.
    const QString text = line_->text();
    DateReading reading;
    try {
        reading = ReadDate(services::u16(text), context());
    } catch (const DateReadError& error) {
        showError(text, error.message(), error.column());
        adjustSize();
        return;
    }
    line_->remember(text);
    // Hiding drops the context, so the reading has to be complete by now.
    hide();
    SetDateTarget(form_, target_, reading.value);
}

// Over the area's top-left corner, kept within the window and on its screen.
void GoToDatePopup::placeOver(const QRect& area) {
    // The size is settled first, since the clamps below use width() and height().
    adjustSize();
    QRect room = form_.Form1->frameGeometry();
    // When no screen holds the area's centre, the window's frame alone is the limit.
    if (const QScreen* screen = QGuiApplication::screenAt(area.center())) room &= screen->availableGeometry();
    QPoint at = area.topLeft();
    // right() is the last pixel inside, hence the + 1: in a room from 100 to 499, a popup 300 wide
    // starts at 200 at most. In a room narrower than the popup the inner max gives the left edge,
    // which also keeps the upper bound from falling below the lower one, as std::clamp requires.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    move(at);
}

// Found by its type among the window's direct children, so no pointer is kept elsewhere. A new
// popup has Form1 as its parent and is deleted with it.
GoToDatePopup& GoToDate(Form& form) {
    auto* popup = form.Form1->findChild<GoToDatePopup*>(QString(), Qt::FindDirectChildrenOnly);
    return popup ? *popup : *new GoToDatePopup(form);
}

void OpenGoToDate(Form& form) { GoToDate(form).open(FocusedDateTarget(form)); }

QAction* GoToDateAction(Form& form) {
    // The shortcut is shown only: Ctrl+G is the window's, and chooses its target by the focus.
    auto* action = new QAction(kTitle + QStringLiteral("\tCtrl+G"), form.Panel1);
    action->setObjectName(QStringLiteral("GoToDateAction"));
    // Form1 is the context object, so the connection ends with the window; `form` is captured by
    // reference and must live as long.
    QObject::connect(action, &QAction::triggered, form.Form1, [&form] {
        services::RunHandler([&form] { GoToDate(form).open(DateTarget::Calendar1); });
    });
    return action;
}

}  // namespace quillory::app
