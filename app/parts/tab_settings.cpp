// Tab "Settings": the program's picture and name, the about panel with the two link buttons,
// the first-day-of-week list, the two switches, the date-format list with its example, the
// custom pattern with its preview and note, the theme, and the help expander; at the bottom of
// the left column the working week and the "Holidays…" button.
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/presentation/about_panel.h"
#include "app/window/build_helpers.h"
#include "app/presentation/animate.h"
#include "app/presentation/theme.h"
#include "app/handlers/work_calendar.h"
#include "app/parts/window_parts.h"
#include "services/user_locale.h"
#include "toolkit/date_format_presets.h"

namespace quillory::app {
namespace {

const char16_t* const kHelpLines[] = {
    u"d = Day number no-leading 0 ",
    u"dd = Day number as 2 digits ",
    u"ddd = Day using ShortDayNames (Sun) ",
    u"dddd = Day using LongDayNames (Sunday) ",
    u"ddddd = Day in ShortDateFormat ",
    u"dddddd = Day in LongDateFormat",
    u"m = Month number no-leading 0 ",
    u"mm = Month number as 2 digits ",
    u"mmm = Month using ShortDayNames (Jan) ",
    u"mmmm = Month using LongDayNames (January) ",
    u"y = Year last 2 digits ",
    u"yy = Year last 2 digits ",
    u"yyyy = Year as 4 digits ",
};

// A picture of the program's resources, drawn at the given size.
QPixmap Picture(const QString& resource, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace

void BuildSettingsTab(Form& f) {
    QWidget* tab = f.TabItem7;
    f.Image1 = Named(new QLabel(tab), u"Image1");
    f.Image1->setFixedSize(81, 81);
    // The 48 × 48 icon, scaled.
    f.Image1->setPixmap(Picture(QStringLiteral(":/resources/quillory.svg"), 48)
                            .scaled(81, 81, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    SetFont(f.Label67, true, true, 36);
    // Wide theme fonts may not leave room for the whole name beside the about panel.
    f.Label67->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    f.Label67->setMinimumWidth(120);

    // The about panel: the text across the upper half of the logo. Animate turns both (animate.h).
    f.VP = Named(new QGraphicsView(tab), u"VP");
    f.VP->setFixedSize(217, 121);
    f.VP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.VP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.VP->setRenderHint(QPainter::Antialiasing);
    auto* scene = new QGraphicsScene(0, 0, 215, 119, f.VP);
    f.VP->setScene(scene);
    f.Image3D1 = new Image3DItem(Picture(QStringLiteral(":/resources/maker_logo.svg"), 90));
    scene->addItem(f.Image3D1);
    f.Image3D1->setPos((215 - 90) / 2.0, (119 - 90) / 2.0);
    f.T3D = new Text3DItem(QStringLiteral("Brindlewick"));
    scene->addItem(f.T3D);
    QFont textFont = f.T3D->font();
    textFont.setPointSize(18);
    f.T3D->setFont(textFont);
    f.T3D->setPos((215 - f.T3D->QGraphicsSimpleTextItem::boundingRect().width()) / 2, 22);
    f.FloatAnimation1 = Named(new QVariantAnimation(f.VP), u"FloatAnimation1");
    f.FloatAnimation2 = Named(new QVariantAnimation(f.VP), u"FloatAnimation2");
    const struct {
        QVariantAnimation* animation;
        QGraphicsItem* item;
    } turning[] = {{f.FloatAnimation1, f.T3D}, {f.FloatAnimation2, f.Image3D1}};
    for (const auto& [animation, item] : turning) {
        animation->setDuration(2000);
        animation->setLoopCount(-1);
        QObject::connect(animation, &QVariantAnimation::valueChanged, f.VP,
                         [item = item](const QVariant& degrees) { SetTurn(*item, degrees.toDouble()); });
    }
    DriveByPanelClock(*f.VP, {f.FloatAnimation1, f.FloatAnimation2});
    // Both turn from the window's creation on; start-up switches them as the settings say.
    SwitchAboutAnimations(f, true);

    f.Button2->setFixedWidth(56);
    f.Button3->setFixedWidth(56);
    f.btnCredits->setFixedWidth(56);

    f.ceDayofWeek->addItems({QStringLiteral("Local Default"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                             QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                             QStringLiteral("Saturday"), QStringLiteral("Sunday")});
    f.ceDayofWeek->setCurrentIndex(0);
    for (const char16_t* pattern : kDateFormatPresets) f.cbDateFormat->addItem(QString::fromUtf16(pattern));
    f.cbDateFormat->setCurrentIndex(kDefaultFormatIndex);
    for (const char16_t* name : kThemeNames) f.cbTheme->addItem(QString::fromUtf16(name));
    f.cbTheme->setCurrentIndex(static_cast<int>(Theme::System));
    for (QComboBox* box : {f.ceDayofWeek, f.cbDateFormat}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
    }

    f.edCustomFormat->setEnabled(false);  // locked
    f.edCustomFormat->setFocusPolicy(Qt::NoFocus);
    f.Label68->setAlignment(Qt::AlignCenter);
    SetFont(f.Label68, true, true);
    f.Label68->setWordWrap(true);

    f.Memo1->setLineAlignment(Qt::AlignHCenter);
    std::vector<std::u16string> help;
    for (const char16_t* line : kHelpLines) help.emplace_back(line);
    f.Memo1->setLines(help);
    f.Expander1->setContent(f.Memo1);
    f.Memo1->setEnabled(false);  // the help is shown disabled
    f.Expander1->setExpanded(true);

    auto* name = new QHBoxLayout;
    name->addWidget(f.Image1);
    name->addWidget(f.Label67, 1);

    auto* choices = new QGridLayout;
    choices->addWidget(f.Label26, 0, 0);
    choices->addWidget(f.ceDayofWeek, 0, 1);
    choices->addWidget(f.cbweekNumbers, 1, 0, 1, 2);
    choices->addWidget(f.cbAnimate, 2, 0, 1, 2);
    choices->addWidget(f.Label27, 3, 0);
    choices->addWidget(f.cbDateFormat, 3, 1);
    choices->addWidget(f.edExample, 4, 0, 1, 2);
    choices->addWidget(f.Label69, 5, 0, 1, 2);
    choices->addWidget(f.ceCustomFormat, 6, 0, 1, 2);
    choices->addWidget(f.edCustomFormat, 7, 0, 1, 2);
    choices->addWidget(f.Label68, 8, 0, 1, 2);
    choices->addWidget(f.lblTheme, 9, 0);
    choices->addWidget(f.cbTheme, 9, 1, Qt::AlignLeft);
    choices->setColumnStretch(1, 1);
    choices->setRowStretch(10, 1);

    // The working week in two rows, Monday first; the settings file may replace the locale's.
    SetWorkingWeek(f, services::LocaleWorkingWeek());
    auto* week = new QGridLayout;
    week->addWidget(f.lblWorkingWeek, 0, 0, 1, 4);
    QCheckBox* const days[] = {f.cbWorkMon, f.cbWorkTue, f.cbWorkWed, f.cbWorkThu, f.cbWorkFri, f.cbWorkSat, f.cbWorkSun};
    for (int i = 0; i < 7; ++i) week->addWidget(days[i], 1 + i / 4, i % 4);
    week->addWidget(f.btnHolidays, 2, 3);

    auto* left = new QVBoxLayout;
    left->addLayout(name);
    left->addLayout(choices, 1);
    left->addLayout(week);

    auto* links = new QVBoxLayout;
    links->addWidget(f.Button2);
    links->addWidget(f.Button3);
    links->addWidget(f.btnCredits);
    links->addStretch(1);
    auto* about = new QHBoxLayout;
    about->addWidget(f.VP);
    about->addLayout(links);

    auto* right = new QVBoxLayout;
    right->addLayout(about);
    right->addWidget(f.Expander1, 1);

    auto* columns = new QHBoxLayout(f.TabItem7);
    columns->addLayout(left, 1);
    columns->addLayout(right);
}

}  // namespace quillory::app
