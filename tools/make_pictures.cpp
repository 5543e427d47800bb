// Draws every picture Yarrowby ships in assets/. The output is committed, so
// the drawing must stay deterministic: no fonts, no randomness, no timestamps.
//
// Usage: make_pictures OUTDIR

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const QColor kBeige(236, 233, 216);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGold(255, 199, 6);
const QColor kBarBrown(179, 72, 2);
const QColor kEmblemOrange(214, 96, 6);

QString g_outDir;
bool g_ok = true;

void fail(const QString &what)
{
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(what));
    g_ok = false;
}

QString outPath(const QString &relative)
{
    const QString path = g_outDir + QLatin1Char('/') + relative;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(QStringLiteral("cannot create folder for ") + path);
    return path;
}

QImage canvas(int w, int h, const QColor &ground)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

// Baseline, 3-component JPEG at a fixed quality, so the program's loader and
// any viewer see plain colour pictures and reruns give the same bytes.
void saveJpeg(const QImage &img, const QString &relative)
{
    QImageWriter writer(outPath(relative), "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(img.convertToFormat(QImage::Format_RGB888)))
        fail(relative + QStringLiteral(": ") + writer.errorString());
}

// Identical pictures are shipped as identical files, not re-encoded ones.
void copyFile(const QString &fromRelative, const QString &toRelative)
{
    const QString to = outPath(toRelative);
    QFile::remove(to);
    if (!QFile::copy(outPath(fromRelative), to))
        fail(QStringLiteral("cannot copy to ") + toRelative);
}

// A blurred shadow made of stacked translucent ellipses: cheap, and exact
// from run to run unlike anything that depends on a blur filter's internals.
void drawDiscWithShadow(QPainter &p, QPointF centre, qreal radius, QPointF shadowOffset)
{
    p.setPen(Qt::NoPen);
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        const qreal grow = steps - i;
        p.setBrush(QColor(90, 86, 70, 22));
        p.drawEllipse(centre + shadowOffset, radius + grow - 2, radius + grow - 2);
    }
    p.setBrush(kGold);
    p.drawEllipse(centre, radius, radius);
}

void drawTrigramBars(QPainter &p, QPointF centre, const std::array<bool, 3> &solidTopDown)
{
    const int halfWidth = 52;
    const int thickness = 18;
    const int pitch = 31;
    const int gap = 16;
    p.setPen(Qt::NoPen);
    p.setBrush(kBarBrown);
    for (int i = 0; i < 3; ++i) {
        const int cx = qRound(centre.x());
        const int top = qRound(centre.y()) + (i - 1) * pitch - thickness / 2;
        if (solidTopDown[i]) {
            p.drawRect(QRect(cx - halfWidth, top, 2 * halfWidth, thickness));
        } else {
            const int side = halfWidth - gap / 2;
            p.drawRect(QRect(cx - halfWidth, top, side, thickness));
            p.drawRect(QRect(cx + gap / 2, top, side, thickness));
        }
    }
}

void makeTrigram(const QString &file, const std::array<bool, 3> &solidTopDown,
                 const QColor &ground = kBeige)
{
    QImage img = canvas(164, 170, ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(78, 80);
    drawDiscWithShadow(p, centre, 70, QPointF(5, 6));
    drawTrigramBars(p, centre, solidTopDown);
    p.end();
    saveJpeg(img, QStringLiteral("IMG/") + file);
}

// Hard-edged black bars: these small pictures are read at a glance, so no
// antialiasing grey should soften the bar ends or the gap.
void drawLineBar(QImage &img, int x, int y, int length, int thickness, bool broken)
{
    QPainter p(&img);
    const int gap = 6;
    if (broken) {
        const int left = (length - gap) / 2;
        p.fillRect(QRect(x, y, left, thickness), kBlack);
        p.fillRect(QRect(x + left + gap, y, length - left - gap, thickness), kBlack);
    } else {
        p.fillRect(QRect(x, y, length, thickness), kBlack);
    }
}

void makeChangingLine(int markedFromBottom, int w, int h)
{
    const int thickness = 10;
    const int spacing = 3;
    const int stack = 6 * thickness + 5 * spacing;
    const int top = (h - stack + 1) / 2;
    QImage img = canvas(w, h, kWhite);
    for (int i = 0; i < 6; ++i) {
        const int fromBottom = 6 - i;
        drawLineBar(img, 1, top + i * (thickness + spacing), w - 2, thickness,
                    fromBottom == markedFromBottom);
    }
    saveJpeg(img, QStringLiteral("IMG2/%1.jpg").arg(markedFromBottom, 2, 10, QLatin1Char('0')));
}

void makeReadingLine(const QString &file, bool broken)
{
    QImage img = canvas(82, 13, kWhite);
    drawLineBar(img, 0, 1, 80, 10, broken);
    saveJpeg(img, QStringLiteral("IMG4/") + file);
}

// Emblems are drawn in a 200 x 200 box centred on the origin, then placed on
// the disc by the caller.
void drawWater(QPainter &p)
{
    QPen pen(kEmblemOrange, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int row = -1; row <= 1; ++row) {
        QPainterPath wave;
        const qreal baseY = row * 28.0;
        for (int x = -50; x <= 50; x += 2) {
            const qreal y = baseY + 8.0 * std::sin((x + 50) * 2.0 * std::numbers::pi / 40.0);
            if (x == -50)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.drawPath(wave);
    }
}

void drawEarth(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEmblemOrange, 11));
    p.drawEllipse(QPointF(0, 18), 30, 30);
    p.setPen(QPen(kEmblemOrange, 10, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, -12), QPointF(0, -58));
    p.drawLine(QPointF(-17, -40), QPointF(17, -40));
}

void drawWood(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kEmblemOrange);
    p.drawRect(QRectF(-8, 36, 16, 22));
    const std::array<std::array<qreal, 3>, 3> tiers{{{-62, -24, 26}, {-42, 8, 38}, {-16, 40, 50}}};
    for (const auto &[apex, base, half] : tiers) {
        const QPolygonF tier{QPointF(0, apex), QPointF(half, base), QPointF(-half, base)};
        p.drawPolygon(tier);
    }
}

// A nut seen from a little above: a squashed hexagon on top of the side
// faces that turn towards the viewer, with the threaded hole as a dark ellipse.
void drawNut(QPainter &p, QPointF topCentre, qreal radius, qreal height, qreal turn)
{
    const qreal squash = 0.5;
    auto corner = [&](qreal k) {
        const qreal a = turn + k * std::numbers::pi / 3.0;
        return topCentre + QPointF(radius * std::cos(a), squash * radius * std::sin(a));
    };
    const QPointF down(0, height);

    p.setPen(QPen(kGold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBarBrown);
    for (int k = 0; k < 6; ++k) {
        if (corner(k + 0.5).y() <= topCentre.y())
            continue;
        p.drawPolygon(QPolygonF{corner(k), corner(k + 1), corner(k + 1) + down, corner(k) + down});
    }

    QPolygonF topFace;
    for (int k = 0; k < 6; ++k)
        topFace << corner(k);
    p.setBrush(kEmblemOrange);
    p.drawPolygon(topFace);
    p.setPen(Qt::NoPen);
    p.setBrush(kBarBrown);
    p.drawEllipse(topCentre, radius * 0.42, squash * radius * 0.42);
}

void drawMetal(QPainter &p)
{
    drawNut(p, QPointF(0, -2), 52, 24, std::numbers::pi / 6.0);
    drawNut(p, QPointF(0, -26), 40, 24, 0.0);
}

void drawFire(QPainter &p)
{
    QPainterPath flame;
    flame.moveTo(-34, 30);
    flame.cubicTo(-46, 8, -36, -14, -26, -34);
    flame.cubicTo(-22, -20, -16, -14, -12, -12);
    flame.cubicTo(-16, -36, -6, -52, 0, -66);
    flame.cubicTo(6, -50, 16, -40, 12, -18);
    flame.cubicTo(18, -24, 22, -32, 26, -40);
    flame.cubicTo(42, -16, 44, 10, 34, 30);
    flame.quadTo(0, 42, -34, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(kEmblemOrange);
    p.drawPath(flame);

    QPainterPath core;
    core.moveTo(-14, 30);
    core.cubicTo(-22, 12, -8, -8, 0, -26);
    core.cubicTo(8, -8, 22, 12, 14, 30);
    core.quadTo(0, 36, -14, 30);
    p.setBrush(kGold);
    p.drawPath(core);

    const std::array<QLineF, 2> logs{QLineF(-46, 52, 40, 26), QLineF(46, 52, -40, 26)};
    for (const QLineF &log : logs) {
        p.setPen(QPen(kGold, 20, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(log);
        p.setPen(QPen(kBarBrown, 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(log);
    }
}

void makeElement(const QString &file, void (*drawEmblem)(QPainter &))
{
    QImage img = canvas(200, 200, kBeige);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(96, 96);
    drawDiscWithShadow(p, centre, 86, QPointF(6, 7));
    p.translate(centre);
    drawEmblem(p);
    p.end();
    saveJpeg(img, QStringLiteral("IMG3/") + file);
}

// A square-holed cash coin; the hole is cut out of the path so whatever lies
// beneath, ground or the other coin, shows through it.
void drawCoin(QPainter &p, QPointF centre, qreal radius)
{
    auto ring = [&](qreal r, qreal hole) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(centre, r, r);
        path.addRect(QRectF(centre.x() - hole / 2, centre.y() - hole / 2, hole, hole));
        return path;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(104, 96, 30));
    p.drawPath(ring(radius, 6.0));
    p.setBrush(QColor(176, 160, 62));
    p.drawPath(ring(radius - 1.6, 9.0));
}

void makeIcon()
{
    QImage img = canvas(32, 32, QColor(250, 250, 244));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCoin(p, QPointF(11.5, 11.5), 10.5);
    drawCoin(p, QPointF(20.5, 20.5), 10.5);
    p.end();

    // An exact palette when the picture has few enough colours; padded with
    // opaque entries so the file is a full 256-colour, fully opaque PNG.
    QImage indexed = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> table = indexed.colorTable();
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));
    indexed.setColorTable(table);

    QImageWriter writer(outPath(QStringLiteral("icon/yarrowby.png")), "png");
    if (!writer.write(indexed))
        fail(QStringLiteral("icon: ") + writer.errorString());
}

} // namespace

int main(int argc, char **argv)
{
    // The tool draws offscreen only; default to that so it runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is what loads the JPEG image plugin.
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTDIR\n");
        return 2;
    }
    g_outDir = QDir(args.at(1)).absolutePath();

    const bool S = true;
    const bool B = false;
    makeTrigram(QStringLiteral("kan.jpg"), {B, S, B});
    makeTrigram(QStringLiteral("kun.jpg"), {B, B, B});
    makeTrigram(QStringLiteral("chen.jpg"), {B, B, S});
    makeTrigram(QStringLiteral("sun.jpg"), {S, S, B});
    copyFile(QStringLiteral("IMG/kun.jpg"), QStringLiteral("IMG/kun1.jpg"));
    makeTrigram(QStringLiteral("chien.jpg"), {S, S, S}, kWhite);
    makeTrigram(QStringLiteral("tui.jpg"), {B, S, S});
    makeTrigram(QStringLiteral("ken.jpg"), {S, B, B});
    makeTrigram(QStringLiteral("li.jpg"), {S, B, S});

    makeChangingLine(1, 82, 77);
    makeChangingLine(2, 85, 80);
    makeChangingLine(3, 81, 77);
    makeChangingLine(4, 81, 76);
    makeChangingLine(5, 83, 78);
    makeChangingLine(6, 82, 76);

    makeElement(QStringLiteral("0_water.jpg"), drawWater);
    makeElement(QStringLiteral("1_earth.jpg"), drawEarth);
    makeElement(QStringLiteral("2_wood.jpg"), drawWood);
    copyFile(QStringLiteral("IMG3/2_wood.jpg"), QStringLiteral("IMG3/3_wood.jpg"));
    copyFile(QStringLiteral("IMG3/1_earth.jpg"), QStringLiteral("IMG3/4_earth.jpg"));
    makeElement(QStringLiteral("5_metal.jpg"), drawMetal);
    copyFile(QStringLiteral("IMG3/5_metal.jpg"), QStringLiteral("IMG3/6_metal.jpg"));
    copyFile(QStringLiteral("IMG3/1_earth.jpg"), QStringLiteral("IMG3/7_earth.jpg"));
    makeElement(QStringLiteral("8_fire.jpg"), drawFire);

    makeReadingLine(QStringLiteral("1.jpg"), false);
    makeReadingLine(QStringLiteral("2.jpg"), true);

    makeIcon();

    return g_ok ? 0 : 1;
}
