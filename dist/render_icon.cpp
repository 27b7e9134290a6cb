// Build-time tool: renders the scalable icon into the PNG sizes of the hicolor theme.
//   quillory_render_icon <icon.svg> <out-dir> <name> <size>...
// writes <out-dir>/<size>x<size>/apps/<name>.png for every size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Rendering needs no screen; the offscreen platform keeps the tool usable without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: quillory_render_icon <icon.svg> <out-dir> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quillory_render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QDir outDir(args[2]);
    const QString& name = args[3];
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "quillory_render_icon: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = outDir.filePath(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
        if (!outDir.mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "quillory_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
