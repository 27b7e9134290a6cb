// The pictures compiled into the program: the icon and the maker's logo.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Fraction of the pixels of a rendered picture that are not transparent.
double coverage(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, leftovers could count as drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Ends painting before the pixels are read.
    painter.end();
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++opaque;
    // The cast comes before the division, which in integers would give 0 for any partly covered
    // picture.
    return double(opaque) / (size * size);
}

}  // namespace

TEST(Resources, PicturesAreSquareAndDrawSomething) {
    const struct {
        const char16_t* path;
        int size;
    } cases[] = {
        {u":/resources/quillory.svg", 48},
        {u":/resources/maker_logo.svg", 90},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf16(c.path);
        SCOPED_TRACE(path.toStdString());
        QSvgRenderer renderer(path);
        // A file that is missing or does not parse stops the test before its size and pixels are
        // examined.
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), QSize(c.size, c.size));
        // More than half the square must be painted, so a valid but nearly empty drawing fails.
        EXPECT_GT(coverage(renderer, c.size), 0.5);
    }
}

TEST(Resources, IconRendersAtTheSmallestLauncherSize) {
    const QIcon icon(QStringLiteral(":/resources/quillory.svg"));
    ASSERT_FALSE(icon.isNull());
    const QImage small = icon.pixmap(16, 16).toImage();
    EXPECT_EQ(small.size(), QSize(16, 16));
    // The centre must differ from the corner, which a blank or single-coloured icon would not
    // manage.
    EXPECT_NE(small.pixel(8, 8), small.pixel(0, 0));
}
