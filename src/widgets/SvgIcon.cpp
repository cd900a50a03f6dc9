#include "widgets/SvgIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : resource_(std::move(resource)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = scaledPixmap(rect.size() * scale, mode, state, scale);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for the size in device pixels already multiplied by the scale.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        const QString key = QStringLiteral("qm-svg:%1:%2x%3:%4")
                                .arg(resource_)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode));
        QPixmap pm;
        if (!QPixmapCache::find(key, &pm)) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            QSvgRenderer(resource_).render(&p);
            p.end();
            pm = QPixmap::fromImage(image);
            if (mode == QIcon::Disabled) {
                // The style greys a plain pixmap the way it greys every disabled icon.
                QIcon plain(pm);
                pm = plain.pixmap(pixels, QIcon::Disabled, state);
            }
            QPixmapCache::insert(key, pm);
        }
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(resource_); }
    QString key() const override { return QStringLiteral("QuillmereSvg"); }

private:
    QString resource_;
};

}  // namespace

QIcon SvgIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource));
}

bool DesktopThemeHasActionIcons() {
    // Without a desktop theme Qt falls back to "hicolor", which holds applications' icons only:
    // every lookup of an action icon there fails after checking each of its folders. A theme that
    // has no "document-open" has none of the standard action icons either, so one lookup decides.
    static const bool has = [] {
        const QString theme = QIcon::themeName();
        return !theme.isEmpty() && theme != QLatin1String("hicolor") && QIcon::hasThemeIcon("document-open");
    }();
    return has;
}

QIcon ThemeOrOwnIcon(const QString& name) {
    if (DesktopThemeHasActionIcons() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return SvgIcon(":/icons/" + name + ".svg");
}
