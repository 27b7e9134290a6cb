// The style's standard icons read at their first use, and the window's start that reads none.
#include "app/presentation/deferred_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using quillory::app::DeferredIconStyle;

QImage Drawn(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

// The stand-in draws what the style below gives for the same icon and option, at every size the
// window asks for; the direction of an option is kept.
TEST(DeferredIcons, DrawAsTheStyleBelowDoes) {
    QStyleOption leftToRight, rightToLeft;
    leftToRight.direction = Qt::LeftToRight;
    rightToLeft.direction = Qt::RightToLeft;
    const struct {
        QStyle::StandardPixmap which;
        const QStyleOption* option;
        const char* why;
    } cases[] = {
        {QStyle::SP_ArrowLeft, nullptr, "the month calendar's own bar"},
        {QStyle::SP_ArrowRight, nullptr, "the month calendar's own bar"},
        {QStyle::SP_LineEditClearButton, &leftToRight, "an edit's clear button"},
        {QStyle::SP_ArrowBack, &leftToRight, "back, left to right"},
        {QStyle::SP_ArrowBack, &rightToLeft, "back, right to left"},
        {QStyle::SP_MessageBoxWarning, nullptr, "a message box"},
    };
    auto* below = QStyleFactory::create(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    const DeferredIconStyle style(below);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QIcon deferred = style.standardIcon(c.which, c.option, nullptr);
        const QIcon direct = reference->standardIcon(c.which, c.option, nullptr);
        ASSERT_FALSE(direct.isNull());
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
        for (const int size : {16, 24, 32}) EXPECT_EQ(Drawn(deferred, size), Drawn(direct, size)) << size;
    }
    EXPECT_NE(Drawn(style.standardIcon(QStyle::SP_ArrowBack, &leftToRight, nullptr), 16),
              Drawn(style.standardIcon(QStyle::SP_ArrowBack, &rightToLeft, nullptr), 16))
        << "back points the other way right to left: the option's direction reached the style below";
}

// A change of theme replaces the style: an icon it made and never drew is drawn by the new one.
TEST(DeferredIcons, OutliveTheirStyle) {
    auto style = std::make_unique<DeferredIconStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon icon = style->standardIcon(QStyle::SP_ArrowLeft, nullptr, nullptr);
    style.reset();
    EXPECT_EQ(Drawn(icon, 16), Drawn(QApplication::style()->standardIcon(QStyle::SP_ArrowLeft), 16));
}

TEST(DeferredIcons, TheStyleIsNamedAfterTheOneBelow) {
    const DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(quillory::app::StyleName(&style), QStringLiteral("fusion"));
    EXPECT_TRUE(style.name().isEmpty()) << "Qt names only the styles it makes";
}

TEST(DeferredIcons, ThePictureIconDrawsTheProgramsIcon) {
    const QIcon icon = quillory::app::PictureIcon(QStringLiteral(":/resources/quillory.svg"));
    ASSERT_FALSE(icon.isNull());
    const QImage small = Drawn(icon, 16);
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_NE(small.pixel(8, 8), small.pixel(0, 0)) << "something is drawn in the middle";
}

// The real program up to its first frame (and its exit) loads no image-format plugin and no
// icon engine: its first frame draws no image file.
TEST(DeferredIcons, TheWindowsStartLoadsNoImagePlugin) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string program = folder.filePath(QStringLiteral("quillory")).toStdString();
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_EXECUTABLE), QString::fromStdString(program)));
    const std::string command = "cd '" + folder.path().toStdString() +
                                "' && QT_QPA_PLATFORM=offscreen QUILLORY_QUIT_AFTER_SHOW=1 QT_DEBUG_PLUGINS=1 "
                                "XDG_CONFIG_HOME=. ./quillory 2>&1 >/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(run);
    std::string log;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, run.get())) > 0;) log.append(chunk, n);
    EXPECT_EQ(pclose(run.release()), 0) << log;
    EXPECT_NE(log.find("platforms/libqoffscreen.so\" loaded library"), std::string::npos)
        << "the log names the plugins loaded:\n" << log;
    for (const char* folderName : {"/imageformats/", "/iconengines/"}) {
        for (size_t at = log.find(folderName); at != std::string::npos; at = log.find(folderName, at + 1)) {
            const size_t end = log.find('\n', at);
            EXPECT_EQ(log.substr(at, end - at).find("loaded library"), std::string::npos) << log.substr(at, end - at);
        }
    }
}

}  // namespace
