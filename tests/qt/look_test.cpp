// How the window looks: group boxes with their captions on the frame's top
// line and no control over a caption or a line; every caption whole; frames,
// borders and focus rings that stand out in light, dark and high-contrast
// palettes; the window's own icon; and all of it laid out again from dialog
// units when the application's font changes while the program runs.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/skelmar_app.h"
#include "qtglue/caption_fit.h"
#include "qtglue/dialog_units.h"
#include "qtglue/group_frame.h"
#include "qtglue/main_window.h"
#include "qtglue/page_controls.h"
#include "qtglue/translation.h"
#include "qtglue/window_icon.h"
#include "res/resource.h"
#include "res/templates.h"
#include "window_session.h"

using skelmar::ControlKind;
using skelmar::ControlTemplate;
using skelmar::CSkelmarApp;
using skelmar::qtglue::ContrastRatio;
using skelmar::qtglue::DialogUnits;
using skelmar::qtglue::FocusColor;
using skelmar::qtglue::FrameColor;
using skelmar::qtglue::GroupFrame;
using skelmar::qtglue::MainWindow;
using namespace skelmar::test;

namespace {

// The one-pixel lines of a frame, in its parent's coordinates.
std::vector<QRect> FrameLines(const GroupFrame& frame) {
    const QRect box = frame.geometry();
    const int top = box.top() + frame.TopLineY();
    return {QRect(box.left(), top, box.width(), 1), QRect(box.left(), box.bottom(), box.width(), 1),
            QRect(box.left(), top, 1, box.bottom() - top + 1),
            QRect(box.right(), top, 1, box.bottom() - top + 1)};
}

QString Where(const skelmar::PageTemplate& page, const QString& what) {
    return QStringLiteral("%1: %2").arg(FromView(page.caption), what);
}

QPalette MakePalette(const char* window, const char* text, const char* mid, const char* highlight,
                     const char* base) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(window));
        palette.setColor(group, QPalette::WindowText, QColor(text));
        palette.setColor(group, QPalette::Mid, QColor(mid));
        palette.setColor(group, QPalette::Highlight, QColor(highlight));
        palette.setColor(group, QPalette::Base, QColor(base));
        palette.setColor(group, QPalette::Text, QColor(text));
        palette.setColor(group, QPalette::Button, QColor(window));
        palette.setColor(group, QPalette::ButtonText, QColor(text));
    }
    return palette;
}

// Light, dark (the colours of a dark desktop theme, whose Mid is darker than
// its window) and the two high-contrast schemes.
void AddPalettes() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << MakePalette("#efefef", "#000000", "#d0d0d0", "#308cc6", "#ffffff");
    QTest::newRow("dark") << MakePalette("#353535", "#eeeeec", "#2b2b2b", "#15539e", "#2d2d2d");
    QTest::newRow("high contrast")
        << MakePalette("#ffffff", "#000000", "#ffffff", "#000000", "#ffffff");
    QTest::newRow("high contrast inverse")
        << MakePalette("#000000", "#ffffff", "#000000", "#ffffff", "#000000");
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void layoutKeepsCaptionsAndLinesFree_data();
    void layoutKeepsCaptionsAndLinesFree();
    void captionFitKeepsTheLargestSizeThatFits_data();
    void captionFitKeepsTheLargestSizeThatFits();
    void captionSitsOnTheTopLine();
    void framesAreGroupingsNamedByTheirCaptions();
    void frameAndFocusColoursStandOut_data();
    void frameAndFocusColoursStandOut();
    void frameColourIsTheMidRoleWhereThatStandsOut();
    void displayBorderIsDrawnInTheFrameColour_data();
    void displayBorderIsDrawnInTheFrameColour();
    void windowHasTheProgramIcon();
    void fontChangeLaysOutAgain_data();
    void fontChangeLaysOutAgain();
    void screenChangeLaysOutAgain_data();
    void screenChangeLaysOutAgain();

  private:
    // Checks every page of `window` against its template in the window's
    // present font: positions and sizes in dialog units, the page areas'
    // size, captions whole, nothing over a group box's caption or lines.
    void CheckLayout(CSkelmarApp& app, MainWindow& window);

    QFont m_font;
    QPalette m_palette;
    QString m_style;
};

void LookTest::init() {
    m_font = QApplication::font();
    m_palette = QApplication::palette();
    m_style = QApplication::style()->name();
}

void LookTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setFont(m_font);
    QApplication::setPalette(m_palette);
}

void LookTest::CheckLayout(CSkelmarApp& app, MainWindow& window) {
    const DialogUnits units(window.font(), &window);
    QCOMPARE(window.Units().BaseX(), units.BaseX());
    QCOMPARE(window.Units().BaseY(), units.BaseY());
    const pagekit::Sheet& sheet = app.Sheet();
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        const skelmar::PageTemplate& page = sheet.GetPage(i)->Template();
        const QWidget* area = window.PageArea(i);
        QCOMPARE(area->size(), units.ToPixels(page.cx, page.cy));
        const skelmar::qtglue::PageControls* controls = window.Controls(i);
        QVERIFY(controls != nullptr);

        std::vector<const ControlTemplate*> boxes;
        std::vector<QRect> occupied;  // the controls that take clicks or keys
        for (const ControlTemplate& control : page.controls) {
            if (control.kind == ControlKind::GroupBox) {
                boxes.push_back(&control);
                continue;
            }
            const QRect expected = units.ToPixels(control.x, control.y, control.cx, control.cy);
            if (control.kind == ControlKind::StaticText) {
                const auto* text = area->findChild<QLabel*>();
                QVERIFY(text != nullptr);
                // Grown about the template's box until every line shows whole.
                QVERIFY2(text->width() >= std::min(text->sizeHint().width(), area->width()) &&
                             text->height() >= std::min(text->sizeHint().height(), area->height()),
                         qPrintable(Where(page, QStringLiteral("About text cut"))));
                QVERIFY(area->rect().contains(text->geometry()));
                continue;
            }
            const QWidget* widget = controls->Control(control.id);
            if (widget == nullptr) {
                continue;  // a list box the page does not bind
            }
            QCOMPARE(widget->geometry(), expected);
            occupied.push_back(expected);
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                // The page's own font, unless that cut the caption.
                if (button->testAttribute(Qt::WA_SetFont)) {
                    QVERIFY(button->font().pointSizeF() < area->font().pointSizeF());
                } else {
                    QCOMPARE(button->font(), area->font());
                }
                QVERIFY2(skelmar::qtglue::CaptionFits(*button),
                         qPrintable(Where(
                             page, QStringLiteral("caption \"%1\" cut, %2 px in %3 px")
                                       .arg(button->text())
                                       .arg(button->fontMetrics().horizontalAdvance(button->text()))
                                       .arg(skelmar::qtglue::CaptionSpace(*button).width()))));
            }
        }

        const std::vector<GroupFrame*> frames = FramesOf(*area);
        QCOMPARE(frames.size(), boxes.size());
        for (const ControlTemplate* box : boxes) {
            // The frame drawn for this box: its caption at its place.
            const QRect expected = units.ToPixels(box->x, box->y, box->cx, box->cy);
            const auto found = std::find_if(frames.begin(), frames.end(), [&](GroupFrame* frame) {
                return frame->Caption() == skelmar::qtglue::Translated(
                                               skelmar::qtglue::kCaptionContext, box->caption) &&
                       frame->geometry() == expected;
            });
            QVERIFY2(found != frames.end(), qPrintable(Where(page, FromView(box->caption))));
            const GroupFrame& frame = **found;
            const QRect caption = frame.CaptionRect().translated(frame.pos());
            if (!frame.Caption().isEmpty()) {
                // Whole, with room before the frame's right-hand line.
                QVERIFY2(caption.right() + 2 < frame.geometry().right(),
                         qPrintable(Where(page, frame.Caption())));
                QCOMPARE(caption.height(), frame.fontMetrics().height());
            }
            for (const QRect& control : occupied) {
                QVERIFY2(!control.intersects(caption),
                         qPrintable(Where(page, QStringLiteral("a control over the caption \"%1\"")
                                                    .arg(frame.Caption()))));
                for (const QRect& line : FrameLines(frame)) {
                    QVERIFY2(
                        !control.intersects(line),
                        qPrintable(Where(page, QStringLiteral("a control over a line of \"%1\"")
                                                   .arg(frame.Caption()))));
                }
            }
        }
    }
}

void LookTest::layoutKeepsCaptionsAndLinesFree_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("points");
    for (const char* language : {"en", "de", "fr", "es", "pt_BR", "ar"}) {
        for (const char* style : {"Fusion", "Windows"}) {
            for (const qreal points : {7.0, 9.0, 10.0, 11.0, 14.0}) {
                QTest::addRow("%s %s %g pt", language, style, points)
                    << QString::fromLatin1(language) << QString::fromLatin1(style) << points;
            }
        }
    }
}

void LookTest::layoutKeepsCaptionsAndLinesFree() {
    QFETCH(QString, language);
    QFETCH(QString, style);
    QFETCH(qreal, points);
    const Language shownIn(language);
    QVERIFY(shownIn.Loaded());
    QStyle* made = QStyleFactory::create(style);
    QVERIFY(made != nullptr);
    QApplication::setStyle(made);
    QFont font = m_font;
    font.setPointSizeF(points);
    QApplication::setFont(font);

    Session session(Session::ShownOnly);
    BuildEveryPage(session.window);
    CheckLayout(session.app, session.window);
}

void LookTest::captionFitKeepsTheLargestSizeThatFits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("radio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("points");  // 0: the font is given in pixels
    QTest::addColumn<int>("pixels");
    QTest::newRow("fits at once") << "7" << false << QSize(30, 24) << 9.0 << 0;
    QTest::newRow("a little smaller") << "+/-" << false << QSize(21, 24) << 9.0 << 0;
    QTest::newRow("much smaller") << "Calculate" << false << QSize(68, 23) << 14.0 << 0;
    QTest::newRow("limited by height") << "Store" << false << QSize(80, 12) << 12.0 << 0;
    QTest::newRow("radio button") << "Fahrenheit" << true << QSize(75, 16) << 11.0 << 0;
    QTest::newRow("pixel font") << "Recall" << false << QSize(44, 24) << 0.0 << 18;
    QTest::newRow("nothing fits") << "Calculate" << false << QSize(10, 23) << 9.0 << 0;
}

void LookTest::captionFitKeepsTheLargestSizeThatFits() {
    QFETCH(QString, caption);
    QFETCH(bool, radio);
    QFETCH(QSize, size);
    QFETCH(qreal, points);
    QFETCH(int, pixels);
    QWidget parent;
    QFont font = m_font;
    if (points > 0) {
        font.setPointSizeF(points);
    } else {
        font.setPixelSize(pixels);
    }
    parent.setFont(font);
    QAbstractButton* button =
        radio ? static_cast<QAbstractButton*>(new QRadioButton(caption, &parent))
              : new QPushButton(caption, &parent);
    button->resize(size);

    // What fitting means: the first size that fits, going down from the full
    // size in half points (whole pixels) to three fifths of it, or else the
    // smallest of them.
    const double full = points > 0 ? points : pixels;
    const double step = points > 0 ? 0.5 : 1.0;
    QFont expected = font;
    bool whole = false;
    for (double tried = full; tried >= full * 0.6; tried -= step) {
        QFont smaller = font;
        if (points > 0) {
            smaller.setPointSizeF(tried);
        } else {
            smaller.setPixelSize(static_cast<int>(tried));
        }
        button->setFont(smaller);
        expected = smaller;
        if (skelmar::qtglue::CaptionFits(*button)) {
            whole = true;
            break;
        }
    }
    const bool fitsAtFull = whole && expected == font;

    button->setFont(QFont());
    skelmar::qtglue::FitCaption(*button);
    QCOMPARE(button->testAttribute(Qt::WA_SetFont), !fitsAtFull);
    QCOMPARE(button->font().pointSizeF(), expected.pointSizeF());
    QCOMPARE(button->font().pixelSize(), expected.pixelSize());
    QCOMPARE(skelmar::qtglue::CaptionFits(*button), whole);
    // Fitted again at the same size, it keeps the same font.
    skelmar::qtglue::FitCaption(*button);
    QCOMPARE(button->font().pointSizeF(), expected.pointSizeF());
    QCOMPARE(button->font().pixelSize(), expected.pixelSize());
}

void LookTest::captionSitsOnTheTopLine() {
    QWidget parent;
    parent.resize(300, 100);
    auto* frame = new GroupFrame(QStringLiteral("Calculate"), &parent);
    frame->setGeometry(10, 10, 200, 60);
    const QImage image = frame->grab().toImage();
    const QColor line = FrameColor(frame->palette());
    const QRect caption = frame->CaptionRect();
    const int top = frame->TopLineY();
    QCOMPARE(top, frame->fontMetrics().height() / 2);
    QCOMPARE(caption.top(), 0);

    // The top line runs through the middle of the caption's height, broken
    // where the caption stands; the sides and the bottom are whole.
    QCOMPARE(image.pixelColor(0, top), line);
    QCOMPARE(image.pixelColor(caption.left() - 3, top), line);
    QCOMPARE(image.pixelColor(caption.right() + 3, top), line);
    QCOMPARE(image.pixelColor(image.width() - 1, top), line);
    QVERIFY(image.pixelColor(0, top - 1) != line);
    QCOMPARE(image.pixelColor(0, image.height() - 1), line);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), line);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), line);
    for (int x = caption.left(); x <= caption.right(); ++x) {
        QVERIFY2(image.pixelColor(x, top) != line,
                 qPrintable(QStringLiteral("line through the caption at x %1").arg(x)));
    }
    // The caption's text is drawn above and below the line.
    const QColor text = frame->palette().color(QPalette::WindowText);
    bool above = false;
    bool below = false;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            if (ContrastRatio(image.pixelColor(x, y), text) < 1.5) {
                (y < top ? above : below) = true;
            }
        }
    }
    QVERIFY(above && below);
}

void LookTest::framesAreGroupingsNamedByTheirCaptions() {
    Session session(Session::ShownOnly);
    QStringList names;
    for (GroupFrame* frame : FramesOf(*session.window.PageArea(skelmar::kTemperatureTab))) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(told != nullptr);
        QCOMPARE(told->role(), QAccessible::Grouping);
        names << told->text(QAccessible::Name);
    }
    names.sort();
    QCOMPARE(names, (QStringList{"", "", "", "Calculate", "Recall", "Store", "Units"}));
}

void LookTest::frameAndFocusColoursStandOut_data() {
    AddPalettes();
}

void LookTest::frameAndFocusColoursStandOut() {
    QFETCH(QPalette, palette);
    const QColor window = palette.color(QPalette::Window);
    QVERIFY2(ContrastRatio(FrameColor(palette), window) >= 3.0,
             qPrintable(FrameColor(palette).name()));
    QVERIFY2(ContrastRatio(FocusColor(palette), window) >= 3.0,
             qPrintable(FocusColor(palette).name()));
}

void LookTest::frameColourIsTheMidRoleWhereThatStandsOut() {
    // A palette whose own colours already stand out keeps them.
    const QPalette palette = MakePalette("#ffffff", "#000000", "#595959", "#0b57d0", "#ffffff");
    QCOMPARE(FrameColor(palette), QColor("#595959"));
    QCOMPARE(FocusColor(palette), QColor("#0b57d0"));
    // Black on white: the most contrast there is.
    QVERIFY(ContrastRatio(Qt::black, Qt::white) > 20.99);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), ContrastRatio(Qt::black, Qt::white));
}

void LookTest::displayBorderIsDrawnInTheFrameColour_data() {
    AddPalettes();
}

void LookTest::displayBorderIsDrawnInTheFrameColour() {
    QFETCH(QPalette, palette);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
    Session session(Session::ShownOnly);
    for (const int id : {skelmar::IDC_DISPLAY, skelmar::IDC_TAPE}) {
        QWidget* list = session.window.Controls(skelmar::kTemperatureTab)->Control(id);
        QVERIFY(list != nullptr);
        const QImage image = list->grab().toImage();
        const QColor window = palette.color(QPalette::Window);
        for (const QPoint& edge : {QPoint(0, image.height() / 2), QPoint(image.width() / 2, 0),
                                   QPoint(image.width() / 2, image.height() - 1)}) {
            const QColor border = image.pixelColor(edge);
            QVERIFY2(ContrastRatio(border, window) >= 3.0,
                     qPrintable(QStringLiteral("%1 at %2,%3 on %4")
                                    .arg(border.name())
                                    .arg(edge.x())
                                    .arg(edge.y())
                                    .arg(window.name())));
        }
    }
}

void LookTest::windowHasTheProgramIcon() {
    Session session(Session::ShownOnly);
    // Set once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&session.window));
    QTRY_VERIFY(!session.window.windowIcon().isNull());
    const QIcon icon = session.window.windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const QSize& size : skelmar::qtglue::ProgramIconSizes()) {
        QVERIFY2(sizes.contains(size),
                 qPrintable(QStringLiteral("no %1 px icon").arg(size.width())));
        // Exactly the rendering the desktop's icon theme gets.
        const QImage rendering(
            QStringLiteral(SKELMAR_ICON_DIR "/skelmar-%1.png").arg(size.width()));
        QVERIFY(!rendering.isNull());
        // Compared premultiplied, as a pixmap holds them.
        const QImage shown =
            icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), size);
        QVERIFY2(shown == rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qPrintable(QStringLiteral("the %1 px icon differs").arg(size.width())));
    }
    // Every rendering there is goes into the icon.
    const QStringList renderings =
        QDir(QStringLiteral(SKELMAR_ICON_DIR)).entryList({QStringLiteral("skelmar-*.png")});
    QVERIFY(!renderings.isEmpty());
    for (const QString& file : renderings) {
        const int side = file.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(file));
    }
}

void LookTest::fontChangeLaysOutAgain_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("larger") << 14.0 << false;
    QTest::newRow("much larger, bold") << 20.0 << true;
    QTest::newRow("smaller") << 7.0 << false;
}

void LookTest::fontChangeLaysOutAgain() {
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    Session session(Session::ShownOnly);
    MainWindow& window = session.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Pages built before the change and one built after it.
    window.Tabs()->setCurrentIndex(skelmar::kPressureTab);
    window.Tabs()->setCurrentIndex(skelmar::kAboutTab);
    const QSize before = window.size();

    QFont font = m_font;
    font.setPointSizeF(points);
    font.setBold(bold);
    QApplication::setFont(font);
    QCoreApplication::processEvents();
    QCOMPARE(window.font(), font);
    QVERIFY(window.size() != before);

    BuildEveryPage(window);
    CheckLayout(session.app, window);
    // The window keeps a fixed size, now that of the new pages.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.size(), window.minimumSize());
    const QWidget* area = window.PageArea(skelmar::kTemperatureTab);
    QVERIFY(window.rect().contains(QRect(area->mapTo(&window, QPoint()), area->size())));
}

void LookTest::screenChangeLaysOutAgain_data() {
    QTest::addColumn<bool>("otherScreen");
    QTest::newRow("logical DPI of the screen changed") << false;
    QTest::newRow("window moved to another screen") << true;
}

void LookTest::screenChangeLaysOutAgain() {
    QFETCH(bool, otherScreen);
    Session session(Session::ShownOnly);
    MainWindow& window = session.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BuildEveryPage(window);
    // Controls out of place, as they would be for the old DPI; the screen's
    // news puts them back where the font in use at its DPI wants them.
    for (const int id : {skelmar::IDC_DIGIT7, skelmar::IDC_DISPLAY, skelmar::IDC_FAHRENHEIT}) {
        window.Controls(skelmar::kTemperatureTab)->Control(id)->setGeometry(1, 1, 5, 5);
    }
    window.PageArea(skelmar::kWindTab)->setFixedSize(10, 10);
    QScreen* screen = window.windowHandle()->screen();
    if (otherScreen) {
        emit window.windowHandle()->screenChanged(screen);
    } else {
        emit screen->logicalDotsPerInchChanged(screen->logicalDotsPerInch());
    }
    CheckLayout(session.app, window);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
