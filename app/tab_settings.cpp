// Tab "Settings": the program's picture and name, the about panel with the two link buttons,
// the first-day-of-week list, the two switches, the date-format list with its example, the
// custom pattern with its preview and note, and the help expander.
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/about_panel.h"
#include "app/build_helpers.h"
#include "app/presentation.h"
#include "app/window_parts.h"
#include "toolkit/date_format_presets.h"

namespace quillory::app {
namespace {

// Builds the page as two columns: name and choices on the left, about panel and help on the right.
// Picture turns SVG resources into pixmaps for the icon and for the logo in the about panel's
// scene. That scene holds two items, each driven by its own animation, whose values reach the item
// through SetTurn; the connections are made before SwitchAboutAnimations is called. These help
// lines fill the memo inside the expander. Widgets come first, and the layouts that place them
// follow at the end.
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
    // A new pixmap has undefined pixels, so it is cleared first; whatever the drawing leaves
    // uncovered stays see-through.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&picture);
    // Without a target rectangle the drawing is scaled to the whole square. A resource that failed
    // to load draws nothing and leaves the picture transparent.
    renderer.render(&painter);
    return picture;
}

}  // namespace

// Controls made with new get their object name by hand, because ApplyTabOrder looks up the entries
// of kSettingsTab by that name.
void BuildSettingsTab(views::Form& f, QWidget* tab) {
    f.Image1 = new QLabel(tab);
    f.Image1->setObjectName(QStringLiteral("Image1"));
    // The same 81 is used for scaling the picture below; change both together.
    f.Image1->setFixedSize(81, 81);
    // The 48 × 48 icon, scaled.
    f.Image1->setPixmap(Picture(QStringLiteral(":/resources/quillory.svg"), 48)
                            .scaled(81, 81, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    f.Label67 = MakeLabel(tab, u"Label67", u"Quillory");
    SetFont(f.Label67, true, true, 36);
    // Wide theme fonts may not leave room for the whole name beside the about panel.
    f.Label67->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the text no longer claims any width, so this minimum is what keeps
    // the label from being squeezed away.
    f.Label67->setMinimumWidth(120);

    // The about panel: the text across the upper half of the logo. The presentation turns both.
    f.VP = new QGraphicsView(tab);
    f.VP->setObjectName(QStringLiteral("VP"));
    f.VP->setFixedSize(217, 121);
    // The view is 2 larger than the scene each way (217 to 215, 121 to 119), room for a one-pixel
    // frame per side. Under a style with a wider frame the scene would no longer fit, and scroll
    // bars would cover still more of it.
    f.VP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.VP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.VP->setRenderHint(QPainter::Antialiasing);
    // The fixed rectangle keeps the scene from growing with its items as they turn. The view is
    // named as parent because setScene doesn't take ownership.
    auto* scene = new QGraphicsScene(0, 0, 215, 119, f.VP);
    f.VP->setScene(scene);
    f.Image3D1 = scene->addPixmap(Picture(QStringLiteral(":/resources/maker_logo.svg"), 90));
    // Centres the 90-wide logo at 62.5, 14.5; dividing by 2.0 keeps the halves that integer
    // division would drop.
    f.Image3D1->setPos((215 - 90) / 2.0, (119 - 90) / 2.0);
    f.T3D = new Text3DItem(QStringLiteral("Brindlewick"));
    scene->addItem(f.T3D);
    QFont textFont = f.T3D->font();
    textFont.setPointSize(18);
    f.T3D->setFont(textFont);
    // The width depends on the font, so the font is set first. The base class is asked by name,
    // which gives the plain text's width whatever Text3DItem itself returns: a text 115 wide would
    // start at x = 50.
    f.T3D->setPos((215 - f.T3D->QGraphicsSimpleTextItem::boundingRect().width()) / 2, 22);
    f.FloatAnimation1 = new QVariantAnimation(f.VP);
    f.FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    f.FloatAnimation2 = new QVariantAnimation(f.VP);
    f.FloatAnimation2->setObjectName(QStringLiteral("FloatAnimation2"));
    const struct {
        QVariantAnimation* animation;
        QGraphicsItem* item;
    } turning[] = {{f.FloatAnimation1, f.T3D}, {f.FloatAnimation2, f.Image3D1}};
    for (const auto& [animation, item] : turning) {
        animation->setDuration(2000);
        // A loop count of -1 repeats until the animation is stopped; one pass takes 2000 ms.
        animation->setLoopCount(-1);
        // With the view as context, the connection ends when the view goes, and the view also owns
        // the scene that holds the items.
        QObject::connect(animation, &QVariantAnimation::valueChanged, f.VP,
                         [item = item](const QVariant& degrees) { SetTurn(*item, degrees.toDouble()); });
    }
    // Both turn from the window's creation on; start-up switches them as the settings say.
    SwitchAboutAnimations(f, true);

    f.Button2 = new QPushButton(QStringLiteral("Home"), tab);
    f.Button2->setObjectName(QStringLiteral("Button2"));
    f.Button3 = new QPushButton(QStringLiteral("Email"), tab);
    f.Button3->setObjectName(QStringLiteral("Button3"));
    f.Button2->setFixedWidth(56);
    f.Button3->setFixedWidth(56);

    f.Label26 = MakeLabel(tab, u"Label26", u"First Day Of Week: ");
    f.ceDayofWeek = new QComboBox(tab);
    f.ceDayofWeek->setObjectName(QStringLiteral("ceDayofWeek"));
    // The position carries the meaning: 0 is the local default, and 1 to 7 run from Monday to
    // Sunday like Qt::DayOfWeek. Reordering the entries would change what an index stands for.
    f.ceDayofWeek->addItems({QStringLiteral("Local Default"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                             QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                             QStringLiteral("Saturday"), QStringLiteral("Sunday")});
    f.ceDayofWeek->setCurrentIndex(0);
    f.cbweekNumbers = new QCheckBox(QStringLiteral("Show Week Numbers"), tab);
    f.cbweekNumbers->setObjectName(QStringLiteral("cbweekNumbers"));
    f.cbAnimate = new QCheckBox(QStringLiteral("Animate On / Off"), tab);
    f.cbAnimate->setObjectName(QStringLiteral("cbAnimate"));

    f.Label27 = MakeLabel(tab, u"Label27", u"Date Format: ");
    f.cbDateFormat = new QComboBox(tab);
    f.cbDateFormat->setObjectName(QStringLiteral("cbDateFormat"));
    for (const char16_t* pattern : kDateFormatPresets) f.cbDateFormat->addItem(QString::fromUtf16(pattern));
    // Selected only after the presets are added, since an index into a still empty box selects
    // nothing.
    f.cbDateFormat->setCurrentIndex(kDefaultFormatIndex);
    f.edExample = MakeEdit(tab, u"edExample");
    for (QComboBox* box : {f.ceDayofWeek, f.cbDateFormat}) {
        // The width hint then comes from ten characters instead of the longest entry, so a long
        // date pattern doesn't widen the left column.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
    }

    f.Label69 = MakeLabel(tab, u"Label69", u"Custom Date Format:");
    f.ceCustomFormat = new controls::ClearingEdit(tab);
    f.ceCustomFormat->setObjectName(QStringLiteral("ceCustomFormat"));
    f.edCustomFormat = MakeEdit(tab, u"edCustomFormat");
    f.edCustomFormat->setEnabled(false);  // locked
    // This field is absent from kSettingsTab, and without a focus policy neither Tab nor a click
    // stops at it, even if it is enabled.
    f.edCustomFormat->setFocusPolicy(Qt::NoFocus);
    f.Label68 = MakeLabel(tab, u"Label68",
                          u"The custom Format will be saved to the Date Format options (bottom).  "
                          u"Only one custom format can be saved.",
                          Qt::AlignCenter);
    SetFont(f.Label68, true, true);
    f.Label68->setWordWrap(true);

    f.Expander1 = new controls::Expander(QStringLiteral("Help - Custom Format"), tab);
    f.Expander1->setObjectName(QStringLiteral("Expander1"));
    f.Memo1 = MakeMemo(f.Expander1, u"Memo1", true, Qt::AlignHCenter);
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
    choices->setColumnStretch(1, 1);
    // Row 9 lies below the last used row, 8, and takes the spare height, so the choices stay
    // packed at the top.
    choices->setRowStretch(9, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(name);
    left->addLayout(choices, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(f.Button2);
    links->addWidget(f.Button3);
    links->addStretch(1);
    auto* about = new QHBoxLayout;
    about->addWidget(f.VP);
    about->addLayout(links);

    auto* right = new QVBoxLayout;
    right->addLayout(about);
    right->addWidget(f.Expander1, 1);

    auto* columns = new QHBoxLayout(tab);
    // Only the left side stretches, so extra window width goes to the choices and not to the about
    // panel.
    columns->addLayout(left, 1);
    columns->addLayout(right);
}

}  // namespace quillory::app
