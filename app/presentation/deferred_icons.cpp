/*
 * Wraps the application's style so that asking for a standard icon only records the request in an
 * icon engine. The first call that needs the real icon fetches it from the wrapped style, and the
 * engine keeps it and forwards later calls to it. A second, independent engine draws an SVG
 * resource directly at the requested size. UseDeferredIcons installs the wrapper and needs an
 * existing QApplication.
 */
#include "app/presentation/deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

#include <optional>
#include <utility>

namespace quillory::app {
namespace {

class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : style_(style), widget_(const_cast<QWidget*>(widget)), which_(which) {
        if (option) {
            // What every option holds (the direction picks an arrow's way), without the kind's own
            // fields, which this copy does not have.
            option_ = *option;
            // Copying into the base class drops the derived fields, so the type and version must
            // say so too: a style casting by the old type would read past the end of this copy.
            option_->type = QStyleOption::SO_Default;
            option_->version = QStyleOption::Version;
        }
    }

    // A clone copies the present state: made before the first use it fetches its own icon, made
    // later it shares the one already fetched.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }

private:
    const QIcon& icon() {
        if (!read_) {
            // The style may have been replaced since (a change of theme): the program's style
            // then gives the icon.
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            // A widget destroyed in the meantime is passed as null, since the QPointer clears
            // itself.
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
            read_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QPointer<QWidget> widget_;  // asked for nothing but what it is
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    // Kept apart from icon_ because the style may answer with a null icon, which must not be asked
    // for again at every call.
    bool read_ = false;
    QIcon icon_;
};

// Scalable: every size is drawn as asked.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(QString resource) : resource_(std::move(resource)) {}

    QIconEngine* clone() const override { return new PictureIconEngine(resource_); }
    QString key() const override { return QStringLiteral("PictureIcon"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return resource_.isEmpty(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Parsed afresh at each paint, so nothing is held between paints.
        QSvgRenderer renderer(resource_);
        renderer.render(painter, rect);
    }

private:
    QString resource_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    return QIcon(new DeferredIcon(baseStyle(), which, option, widget));
}

QString StyleName(const QStyle* style) {
    if (const auto* deferred = dynamic_cast<const DeferredIconStyle*>(style)) return deferred->baseStyle()->name();
    return style->name();
}

QIcon PictureIcon(const QString& resource) { return QIcon(new PictureIconEngine(resource)); }

void UseDeferredIcons() {
    // A repeated call must not stack a second wrapper on the first.
    if (dynamic_cast<const DeferredIconStyle*>(QApplication::style())) return;
    // Wraps a new instance made by name, because setStyle() deletes the application's previous
    // style. If the factory does not know the name, create() gives null and the style stays as it
    // is.
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) {
        QApplication::setStyle(new DeferredIconStyle(base));
    }
}

}  // namespace quillory::app
