#include "app/SplashScreen.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

#include "core/BuildInfo.h"

namespace {

QPixmap Picture() {
    const QSize size(313, 178);
    const qreal ratio =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor("#f7fbff"));
    sky.setColorAt(1, QColor("#d6e6f5"));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    p.setPen(QPen(QColor("#2e6da4"), 2));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));

    QSvgRenderer picture(QString(":/desktop/quillmere.svg"));
    picture.render(&p, QRectF(22, 38, 96, 96));

    p.setPen(QColor("#1d3f5e"));
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPixelSize(30);
    p.setFont(title);
    p.drawText(QRect(132, 40, 170, 40), Qt::AlignLeft | Qt::AlignVCenter, BuildInfo::ApplicationTitle);
    QFont text = QApplication::font();
    text.setPixelSize(13);
    p.setFont(text);
    p.drawText(QRect(132, 82, 170, 20), Qt::AlignLeft | Qt::AlignVCenter, "Home buyer's calculators");
    p.drawText(QRect(132, 110, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString("Version %1").arg(BuildInfo::Version));
    return pixmap;
}

}  // namespace

SplashScreen::SplashScreen(int shownMs)
    : QSplashScreen(Picture(), Qt::WindowStaysOnTopHint), shownMs_(shownMs) {
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
}

void SplashScreen::showNow() {
    show();
    // The timer starts when the screen shows, so it is gone shownMs later in any case.
    QTimer::singleShot(shownMs_, this, [this] { close(); });
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
