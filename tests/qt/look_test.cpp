// How the window looks: group boxes with their captions on the frame's top
// line and no control over a caption or a line; every caption whole; frames,
// borders and focus rings that stand out in light, dark and high-contrast
// palettes and show whole at every scale; the window's own icon; and all of it laid out again from
// dialog units when the application's font changes while the program runs.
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
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/skelmar_app.h"
#include "need.h"
#include "qtglue/caption_fit.h"
#include "qtglue/contrast_colors.h"
#include "qtglue/dialog_units.h"
#include "qtglue/group_frame.h"
#include "qtglue/main_window.h"
#include "qtglue/page_controls.h"
#include "qtglue/translation.h"
#include "qtglue/window_icon.h"
#include "res/layout.h"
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

// A focus ring as the pixels show it, where it is weakest.
struct SeenRing {
    int thickness = 0;      // device pixels
    double contrast = 1.0;  // of its pixels against what they were and what lies beside them
    QString where;          // the crossing where it is weakest
};

// The ring that `after` (a control focused from the keyboard) shows over
// `before` (not focused): the pixels that changed by 3:1, crossed at a
// quarter, a half and three quarters of each side of the box they fill,
// from the image's edge to the box's middle. At each crossing the longest
// run of changed pixels of one colour (none standing out by 3:1 from the
// next) each of which stands out by 3:1 from what it was and from the pixels
// on either side of the run (what surrounds the ring) is how thick the ring
// is there; it is as thick as its thinnest crossing. A run that
// reaches the image's edge or the box's middle is no ring, nor is a ring
// open on one side.
SeenRing RingSeen(const QImage& before, const QImage& after) {
    SeenRing weakest;
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (ContrastRatio(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3.0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (box.isEmpty()) {
        weakest.where = QStringLiteral("nothing changed by 3:1");
        return weakest;
    }
    weakest.thickness = std::numeric_limits<int>::max();
    const QPoint middle = box.center();
    const struct {
        const char* side;
        bool vertical;  // the crossing runs up or down
        bool fromStart;
    } sides[] = {{"left", false, true},
                 {"right", false, false},
                 {"top", true, true},
                 {"bottom", true, false}};
    for (const auto& side : sides) {
        for (const int quarter : {1, 2, 3}) {
            std::vector<QPoint> crossing;
            if (side.vertical) {
                const int x = box.left() + box.width() * quarter / 4;
                for (int y = side.fromStart ? 0 : after.height() - 1;
                     side.fromStart ? y <= middle.y() : y >= middle.y();
                     y += side.fromStart ? 1 : -1) {
                    crossing.emplace_back(x, y);
                }
            } else {
                const int y = box.top() + box.height() * quarter / 4;
                for (int x = side.fromStart ? 0 : after.width() - 1;
                     side.fromStart ? x <= middle.x() : x >= middle.x();
                     x += side.fromStart ? 1 : -1) {
                    crossing.emplace_back(x, y);
                }
            }
            const auto changed = [&](size_t i) {
                return ContrastRatio(after.pixelColor(crossing[i]),
                                     before.pixelColor(crossing[i])) >= 3.0;
            };
            int longest = 0;
            double best = 1.0;
            for (size_t start = 0; start < crossing.size();) {
                if (!changed(start)) {
                    ++start;
                    continue;
                }
                // A run of one colour: where the next pixel changed too but
                // stands out from this one (a ring edged by a lighter line),
                // a run of its own begins.
                size_t end = start + 1;
                while (end < crossing.size() && changed(end) &&
                       ContrastRatio(after.pixelColor(crossing[end]),
                                     after.pixelColor(crossing[end - 1])) < 3.0) {
                    ++end;
                }
                if (start > 0 && end < crossing.size()) {
                    const QColor outside = after.pixelColor(crossing[start - 1]);
                    const QColor inside = after.pixelColor(crossing[end]);
                    double lowest = 21.0;
                    for (size_t i = start; i < end; ++i) {
                        const QColor is = after.pixelColor(crossing[i]);
                        lowest =
                            std::min({lowest, ContrastRatio(is, before.pixelColor(crossing[i])),
                                      ContrastRatio(is, outside), ContrastRatio(is, inside)});
                    }
                    const int length = static_cast<int>(end - start);
                    if (lowest >= 3.0 && length > longest) {
                        longest = length;
                        best = lowest;
                    } else if (longest == 0) {
                        best = std::max(best, lowest);
                    }
                }
                start = end;
            }
            if (longest < weakest.thickness ||
                (longest == weakest.thickness && best < weakest.contrast)) {
                weakest.thickness = longest;
                weakest.contrast = best;
                weakest.where = QStringLiteral("its %1 side at %2/4").arg(side.side).arg(quarter);
            }
        }
    }
    return weakest;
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

// The device pixels that the logical span [from, to) of a window drawn at
// `scale` touches, whole or in part.
std::pair<int, int> DeviceSpan(qreal from, qreal to, qreal scale) {
    return {static_cast<int>(std::floor(from * scale)), static_cast<int>(std::ceil(to * scale))};
}

// Whether one row (`vertical`: one column) of device pixels within `across`
// stands out from `background` by 3:1 over every pixel of `along`: a line a
// user sees whole.
bool HasLine(const QImage& image, bool vertical, std::pair<int, int> across,
             std::pair<int, int> along, const QColor& background) {
    for (int a = across.first; a < across.second; ++a) {
        bool whole = true;
        for (int b = along.first; b < along.second && whole; ++b) {
            const QColor pixel = vertical ? image.pixelColor(a, b) : image.pixelColor(b, a);
            whole = ContrastRatio(pixel, background) >= 3.0;
        }
        if (whole) {
            return true;
        }
    }
    return false;
}

// The window drawn at `scale` device pixels per logical pixel, as a screen
// of that scale shows it.
QImage Rendered(QWidget& window, qreal scale) {
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The colour most pixels of `image` within `area` have: a widget's background.
QColor CommonColor(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// The highest contrast of a pixel of `image` within `area` against `background`:
// for text, that of its glyphs' cores.
double TopContrast(const QImage& image, const QRect& area, const QColor& background) {
    double top = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            top = std::max(top, ContrastRatio(image.pixelColor(x, y), background));
        }
    }
    return top;
}

// How many pixels within `area` of `image` stand out from `background` by 3:1.
int Standing(const QImage& image, const QRect& area, const QColor& background) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += ContrastRatio(image.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
        }
    }
    return count;
}

// How many pixels within `area` changed from `before` to `after` and then
// stand out by 3:1 from `background`, or, without one, from what was there.
int Marked(const QImage& before, const QImage& after, const QRect& area,
           const QColor& background = QColor()) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor was = before.pixelColor(x, y);
            const QColor is = after.pixelColor(x, y);
            count += is != was && ContrastRatio(is, background.isValid() ? background : was) >= 3.0
                         ? 1
                         : 0;
        }
    }
    return count;
}

QImage Grabbed(QWidget& widget) {
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Where the core places `control` (its tests check the places in dialog
// units), in the window's pixels.
QRect Placed(const DialogUnits& units, const skelmar::PageTemplate& page,
             const ControlTemplate& control, bool mirrored) {
    const skelmar::Box box = skelmar::PlaceOf(
        page, control,
        mirrored ? skelmar::Direction::kRightToLeft : skelmar::Direction::kLeftToRight);
    return units.ToPixels(box.x, box.y, box.cx, box.cy);
}

// The part of `image` its drawing covers: every pixel that stands out from
// the most common colour, the background.
QImage Ink(const QImage& image) {
    const QColor background = CommonColor(image, image.rect());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ContrastRatio(image.pixelColor(x, y), background) >= 1.5) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return image.copy(ink);
}

// Whether two drawings of the same text match, up to the smoothing of a
// glyph's edge at another fraction of a pixel.
bool Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    int same = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            same += ContrastRatio(a.pixelColor(x, y), b.pixelColor(x, y)) < 1.5 ? 1 : 0;
        }
    }
    return same * 10 >= a.width() * a.height() * 9;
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
    void framesShowAtEveryScale_data();
    void framesShowAtEveryScale();
    void textMarksAndFocusStandOut_data();
    void textMarksAndFocusStandOut();
    void rightToLeftMirrorsThePage_data();
    void rightToLeftMirrorsThePage();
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
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};

void LookTest::init() {
    m_font = QApplication::font();
    m_palette = QApplication::palette();
    m_style = QApplication::style()->name();
    m_direction = QGuiApplication::layoutDirection();
}

void LookTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setFont(m_font);
    QApplication::setPalette(m_palette);
    QGuiApplication::setLayoutDirection(m_direction);
}

void LookTest::CheckLayout(CSkelmarApp& app, MainWindow& window) {
    const DialogUnits units(window.font(), &window);
    QCOMPARE(window.Units().BaseX(), units.BaseX());
    QCOMPARE(window.Units().BaseY(), units.BaseY());
    const pagekit::Sheet& sheet = app.Sheet();
    const bool mirrored = window.layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        const skelmar::PageTemplate& page = sheet.GetPage(i)->Template();
        const QWidget* area = window.PageArea(i);
        QCOMPARE(area->size(), units.ToPixels(page.cx, page.cy));
        QCOMPARE(area->layoutDirection(), window.layoutDirection());
        const skelmar::qtglue::PageControls* controls = window.Controls(i);
        QVERIFY(controls != nullptr);

        std::vector<const ControlTemplate*> boxes;
        std::vector<QRect> occupied;  // the controls that take clicks or keys
        std::map<std::pair<const QWidget*, int>, qreal> rowSizes;  // by frame and row
        for (const ControlTemplate& control : page.controls) {
            if (control.kind == ControlKind::GroupBox) {
                boxes.push_back(&control);
                continue;
            }
            const QRect expected = Placed(units, page, control, mirrored);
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
            QCOMPARE(InArea(*widget, *area), expected);
            occupied.push_back(expected);
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                // One row, one size: the first button of a row sets it.
                const auto row = std::make_pair(widget->parentWidget(), control.y);
                const auto [known, first] = rowSizes.try_emplace(row, button->font().pointSizeF());
                QVERIFY2(known->second == button->font().pointSizeF(),
                         qPrintable(Where(page, QStringLiteral("\"%1\" drawn at %2 pt in a row "
                                                               "at %3 pt")
                                                    .arg(button->text())
                                                    .arg(button->font().pointSizeF())
                                                    .arg(known->second))));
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
            const QRect expected = Placed(units, page, *box, mirrored);
            const auto found = std::find_if(frames.begin(), frames.end(), [&](GroupFrame* frame) {
                return frame->Caption() == skelmar::qtglue::Translated(
                                               skelmar::qtglue::kCaptionContext, box->caption) &&
                       frame->geometry() == expected;
            });
            QVERIFY2(found != frames.end(), qPrintable(Where(page, FromView(box->caption))));
            const GroupFrame& frame = **found;
            const QRect caption = frame.CaptionRect().translated(frame.pos());
            if (!frame.Caption().isEmpty()) {
                // Whole, with room before the frame's far line; at the
                // left-hand corner, or right to left at the right-hand one.
                QVERIFY2(caption.right() + 2 < frame.geometry().right() &&
                             caption.left() - 2 > frame.geometry().left(),
                         qPrintable(Where(page, frame.Caption())));
                QVERIFY2((caption.center().x() > frame.geometry().center().x()) == mirrored,
                         qPrintable(
                             Where(page, frame.Caption() + QStringLiteral(" on the wrong side"))));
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
    // English and each language with a translation (as CMake lists them).
    const QStringList languages = QStringList{QStringLiteral("en")} +
                                  QStringLiteral(SKELMAR_LANGUAGES).split(QLatin1Char(','));
    for (const QString& language : languages) {
        for (const char* style : {"Fusion", "Windows"}) {
            for (const qreal points : {7.0, 9.0, 10.0, 11.0, 14.0}) {
                QTest::addRow("%s %s %g pt", qPrintable(language), style, points)
                    << language << QString::fromLatin1(style) << points;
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
    // Each a named grouping and the parent of the controls it frames, so
    // that a screen reader says where the focus went; the keypad's frames
    // named by what they hold.
    Session session(Session::ShownOnly);
    QStringList names;
    QMap<QString, QStringList> held;
    for (GroupFrame* frame : FramesOf(*session.window.PageArea(skelmar::kTemperatureTab))) {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(told != nullptr);
        QCOMPARE(told->role(), QAccessible::Grouping);
        const QString name = told->text(QAccessible::Name);
        names << name;
        for (int i = 0; i < told->childCount(); ++i) {
            QCOMPARE(told->child(i)->parent()->object(), frame);
            held[name] << told->child(i)->text(QAccessible::Name);
            // A click at its middle finds it, through the frame.
            auto* control = qobject_cast<QWidget*>(told->child(i)->object());
            QWidget* area = session.window.PageArea(skelmar::kTemperatureTab);
            QCOMPARE(session.window.childAt(
                         area->mapTo(&session.window, InArea(*control, *area).center())),
                     control);
        }
    }
    names.sort();
    QCOMPARE(names,
             (QStringList{"Calculate", "Clear", "Keypad", "Memory", "Recall", "Store", "Units"}));
    QCOMPARE(held["Units"], (QStringList{"Fahrenheit", "Celsius", "Kelvin"}));
    QCOMPARE(held["Clear"], (QStringList{"C, clear", "CE, clear entry", "Backspace"}));
    QCOMPARE(held["Memory"],
             (QStringList{"MC, memory clear", "MR, memory recall", "MS, memory store"}));
    QCOMPARE(held["Keypad"].size(), 17);
    QCOMPARE(held["Calculate"], (QStringList{"Heat Index", "Dew Point, calculate dew point",
                                             "Humidity, calculate humidity"}));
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

void LookTest::framesShowAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}) {
        QTest::addRow("%g", scale) << scale;
    }
}

void LookTest::framesShowAtEveryScale() {
    QFETCH(qreal, scale);
    // Drawn at a scale on top of the screen's own, so that this also holds
    // where the test runs with QT_SCALE_FACTOR or QT_FONT_DPI set.
    Session session(Session::ShownOnly);
    MainWindow& window = session.window;
    const qreal total = scale * window.devicePixelRatioF();
    const QColor background = window.palette().color(QPalette::Window);
    for (const int tab : {skelmar::kTemperatureTab, skelmar::kPressureTab}) {
        window.Tabs()->setCurrentIndex(tab);
        const QWidget* area = window.PageArea(tab);
        const QImage image = Rendered(window, total);
        // The display lies over the tape's top edge; its bottom line stands
        // for the tape's top one.
        const QWidget* display = window.Controls(tab)->Control(skelmar::IDC_DISPLAY);
        const QRect hidden(display->mapTo(&window, QPoint()), display->size());
        const auto check = [&](const QWidget& widget, int topLine, const QRect& caption,
                               const QString& what) {
            const QRectF box(widget.mapTo(&window, QPoint()), widget.size());
            // (A QRectF's right and bottom lie past its last pixel.) Each
            // line within the device pixels of its logical pixel; its
            // length checked away from the corners, where lines meet, and
            // away from the caption.
            const qreal top = box.top() + topLine;
            const auto rows = DeviceSpan(top + 2, box.bottom() - 1, total);
            const auto cols = DeviceSpan(box.left() + 2, box.right() - 1, total);
            const struct {
                const char* side;
                bool vertical;
                std::pair<int, int> across, along;
            } sides[] = {
                {"left", true, DeviceSpan(box.left(), box.left() + 1, total), rows},
                {"right", true, DeviceSpan(box.right() - 1, box.right(), total), rows},
                {"bottom", false, DeviceSpan(box.bottom() - 1, box.bottom(), total), cols},
                {"top", false, DeviceSpan(top, top + 1, total),
                 caption.isEmpty()
                     ? cols
                     : DeviceSpan(box.left() + caption.right() + 4, box.right() - 1, total)},
            };
            for (const auto& side : sides) {
                if (&widget != display && side.side == std::string_view("top") &&
                    hidden.contains(
                        QPoint(static_cast<int>(box.center().x()), static_cast<int>(top)))) {
                    continue;
                }
                QVERIFY2(HasLine(image, side.vertical, side.across, side.along, background),
                         qPrintable(QStringLiteral("%1: no whole %2 line at scale %3")
                                        .arg(what, side.side)
                                        .arg(total)));
            }
        };
        for (const GroupFrame* frame : FramesOf(*area)) {
            check(*frame, frame->TopLineY(), frame->CaptionRect(),
                  QStringLiteral("group \"%1\"").arg(frame->Caption()));
        }
        for (const int id : {skelmar::IDC_DISPLAY, skelmar::IDC_TAPE}) {
            const QWidget* list = window.Controls(tab)->Control(id);
            QVERIFY(list != nullptr);
            check(*list, 0, QRect(), list->objectName());
        }
    }
}

void LookTest::textMarksAndFocusStandOut_data() {
    QTest::addColumn<QString>("style");    // empty: the style the test started in
    QTest::addColumn<QString>("palette");  // empty: the style's own
    QTest::addColumn<bool>("rightToLeft");
    // The colours of a dark desktop theme and the two plain high-contrast
    // schemes, over Qt's own styles; the Adwaita styles in their own colours;
    // and whatever the test was started in (a platform theme, a -style).
    const char* const palettes[] = {"", "dark", "black on white", "white on black"};
    for (const char* style : {"Fusion", "Windows"}) {
        for (const char* palette : palettes) {
            QTest::addRow("%s %s", style, *palette ? palette : "own")
                << QString::fromLatin1(style) << QString::fromLatin1(palette) << false;
        }
    }
    for (const char* style : {"Adwaita", "Adwaita-Dark", "HighContrast", "HighContrastInverse"}) {
        QTest::addRow("%s", style) << QString::fromLatin1(style) << QString() << false;
    }
    QTest::newRow("as started") << QString() << QString() << false;
    // A mirrored window: the radio buttons' circles on the right.
    QTest::newRow("Adwaita right to left") << QStringLiteral("Adwaita") << QString() << true;
}

void LookTest::textMarksAndFocusStandOut() {
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(bool, rightToLeft);
    if (rightToLeft) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    if (!style.isEmpty()) {
        QStyle* made = QStyleFactory::create(style);
        if (made == nullptr) {
            // Qt's own styles are always there; the others come from adwaita-qt6.
            SKELMAR_CANNOT_RUN(
                QStringLiteral("the %1 style is not installed (Debian package adwaita-qt6)")
                    .arg(style));
        }
        QApplication::setStyle(made);
        if (palette.isEmpty()) {
            QApplication::setPalette(made->standardPalette());
        }
    }
    if (palette == QLatin1String("dark")) {
        QApplication::setPalette(
            MakePalette("#353535", "#eeeeec", "#2b2b2b", "#15539e", "#2d2d2d"));
    } else if (palette == QLatin1String("black on white")) {
        QApplication::setPalette(
            MakePalette("#ffffff", "#000000", "#ffffff", "#000000", "#ffffff"));
    } else if (palette == QLatin1String("white on black")) {
        QApplication::setPalette(
            MakePalette("#000000", "#ffffff", "#000000", "#ffffff", "#000000"));
    }
    using namespace skelmar;
    Session session(Session::Active);
    MainWindow& window = session.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ClicksOn(window, {IDC_DIGIT8, IDC_DIGIT8, IDC_DIGIT8, IDC_ADD, IDC_DIGIT8});
    // The focus away from the controls measured, and not drawn as from the
    // keyboard.
    Control(window, IDC_DIGIT5)->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();

    // Display and tape: the text against the list's own background.
    for (const int id : {IDC_DISPLAY, IDC_TAPE}) {
        auto* list = qobject_cast<QListView*>(Control(window, id));
        QVERIFY(list != nullptr);
        const QImage image = Grabbed(*list->viewport());
        const QRect all = image.rect();
        const QColor background = CommonColor(image, all);
        const double text = TopContrast(image, all, background);
        qInfo("%s text %.2f:1 on %s", qPrintable(list->objectName()), text,
              qPrintable(background.name()));
        QVERIFY2(
            text >= 4.5,
            qPrintable(
                QStringLiteral("%1: text at %2:1").arg(list->objectName()).arg(text, 0, 'f', 2)));
    }

    // A button's caption and a radio button's against what they stand on.
    for (const int id : {IDC_CLEAR, IDC_STORE_TEMPERATURE, IDC_CELSIUS}) {
        auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
        QStyleOptionButton face;
        face.initFrom(button);
        const QRect label =
            button->style()->subElementRect(qobject_cast<QRadioButton*>(button) != nullptr
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents,
                                            &face, button) &
            button->rect();
        const QImage image = Grabbed(*button);
        const QColor under = CommonColor(image, label);
        const double text = TopContrast(image, label, under);
        qInfo("%s caption %.2f:1 on %s", qPrintable(button->objectName()), text,
              qPrintable(under.name()));
        QVERIFY2(text >= 4.5, qPrintable(QStringLiteral("%1: caption at %2:1")
                                             .arg(button->objectName())
                                             .arg(text, 0, 'f', 2)));
    }

    // The radio circles: an unchecked one visible against the window, and a
    // checked one marked against the unchecked.
    auto* checked = qobject_cast<QRadioButton*>(Control(window, IDC_FAHRENHEIT));
    auto* unchecked = qobject_cast<QRadioButton*>(Control(window, IDC_CELSIUS));
    QVERIFY(checked->isChecked() && !unchecked->isChecked());
    QStyleOptionButton option;
    option.initFrom(unchecked);
    const QRect indicator =
        unchecked->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, unchecked) &
        unchecked->rect();
    const QColor windowColour = unchecked->palette().color(QPalette::Window);
    const QImage off = Grabbed(*unchecked);
    const QImage on = Grabbed(*checked);
    const int ring = Standing(off, indicator, windowColour);
    const int mark = Marked(off, on, indicator);
    qInfo("radio ring %d px (best %.2f:1), mark %d px in a %d px indicator", ring,
          TopContrast(off, indicator, windowColour), mark, indicator.width());
    QVERIFY2(ring >= indicator.width(),
             qPrintable(QStringLiteral("unchecked circle: %1 px at 3:1").arg(ring)));
    QVERIFY2(mark >= 4, qPrintable(QStringLiteral("checked mark: %1 px at 3:1").arg(mark)));

    // Keyboard focus on every control that takes it, the tab bar's shown tab
    // included: a ring at least two pixels thick at the scale (three device
    // pixels at 1.5 times) that stands out by 3:1 from what it covers and
    // from what surrounds it, measured in the window as it is drawn.
    QTabBar* bar = window.Tabs()->tabBar();
    const QImage unfocused = Grabbed(*bar);
    const qreal ratio = bar->devicePixelRatioF();
    // One Tab key first: from then on the window shows its focus as moved
    // by the keyboard, as it does for a user.
    QTest::keyClick(Control(window, IDC_DIGIT5), Qt::Key_Tab);
    QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
    const auto inDevicePixels = [ratio](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
    };
    const int needed = static_cast<int>(std::floor(2 * ratio + 1e-9));
    const QString shots = qEnvironmentVariable("SKELMAR_SCREENSHOT_DIR");
    QStringList weak;
    // On each page with controls, its own rows of radio buttons and buttons.
    for (int page = 0; page < bar->count(); ++page) {
        window.Tabs()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        std::vector<QWidget*> focusable = window.Controls(page)->TabOrder();
        if (focusable.empty()) {
            continue;
        }
        QWidget* start = focusable.back();
        focusable.push_back(bar);
        QImage withoutFocus;
        for (QWidget* control : focusable) {
            // Without the focus: the focus on the tab bar, or, for the tab
            // bar's own, on the page.
            QWidget* elsewhere = control == bar ? start : bar;
            if (withoutFocus.isNull() || control == bar) {
                elsewhere->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                withoutFocus = Grabbed(window);
            }
            control->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), control);
            const QImage withFocus = Grabbed(window);
            const QRect tab = bar->tabRect(page);
            const QRect place = control == bar
                                    ? QRect(bar->mapTo(&window, tab.topLeft()), tab.size())
                                    : QRect(control->mapTo(&window, QPoint()), control->size());
            // Where a ring around it may lie: a few pixels beyond its edges.
            const QRect region = inDevicePixels(place.adjusted(-6, -6, 6, 6)) & withFocus.rect();
            const SeenRing ring = RingSeen(withoutFocus.copy(region), withFocus.copy(region));
            const QString name =
                QStringLiteral("page %1 %2")
                    .arg(page)
                    .arg(control == bar ? QStringLiteral("tab bar") : control->objectName());
            qInfo("%s focus ring %d px thick at 3:1 (%.2f:1, %s)", qPrintable(name), ring.thickness,
                  ring.contrast, qPrintable(ring.where));
            if (ring.thickness < needed) {
                weak << QStringLiteral("%1: %2 px at 3:1 (%3, %4:1)")
                            .arg(name)
                            .arg(ring.thickness)
                            .arg(ring.where)
                            .arg(ring.contrast, 0, 'f', 2);
            }
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QLatin1Char(' '), QLatin1Char('-'));
                withFocus.save(
                    QStringLiteral("%1/%2-%3-%4.png").arg(shots, tag).arg(ratio).arg(name));
            }
        }
    }
    window.Tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY2(weak.isEmpty(), qPrintable(QStringLiteral("focus rings under %1 px: %2")
                                            .arg(needed)
                                            .arg(weak.join(QStringLiteral("; ")))));

    // Every tab's label against its tab, the tabs not shown included.
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QRect box(tab.topLeft() * ratio, tab.size() * ratio);
        const QColor under = CommonColor(unfocused, box);
        const double text = TopContrast(unfocused, box, under);
        qInfo("tab %d label %.2f:1 on %s", i, text, qPrintable(under.name()));
        QVERIFY2(text >= 4.5,
                 qPrintable(QStringLiteral("tab %1: label at %2:1").arg(i).arg(text, 0, 'f', 2)));
    }
}

void LookTest::rightToLeftMirrorsThePage_data() {
    QTest::addColumn<bool>("changedWhileShown");
    QTest::newRow("started right to left") << false;
    QTest::newRow("changed while shown") << true;
}

void LookTest::rightToLeftMirrorsThePage() {
    QFETCH(bool, changedWhileShown);
    using namespace skelmar;
    QGuiApplication::setLayoutDirection(changedWhileShown ? Qt::LeftToRight : Qt::RightToLeft);
    Session session(Session::ShownOnly);
    MainWindow& window = session.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BuildEveryPage(window);
    ClicksOn(window, {IDC_DIGIT5, IDC_SUBTRACT, IDC_DIGIT8, IDC_EQUALS});
    QCOMPARE(DisplayText(window), QStringLiteral("-3"));
    QCoreApplication::processEvents();  // the lists lay their rows out
    // What keeps its left-to-right form, as drawn left to right.
    const int kept[] = {IDC_BACKSPACE, IDC_SIGN};
    std::vector<QImage> leftToRight;
    const auto drawn = [&](int id) { return Ink(Grabbed(*Control(window, id))); };
    if (changedWhileShown) {
        for (const int id : kept) {
            leftToRight.push_back(drawn(id));
        }
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    // Every control at its mirrored place, captions at the right-hand
    // corner, nothing over a caption or a line.
    CheckLayout(session.app, window);
    // Mirrored: the tape on the left, the quantity's buttons on the right of
    // the keypad; but the keypad's rows still read 7 8 9 *, 0 +/- . /.
    // In the window's coordinates: a framed control's geometry is its frame's.
    const auto left = [&](int id) {
        const QWidget* control = Control(window, id);
        return control->mapTo(control->window(), QPoint(0, 0)).x();
    };
    QVERIFY(left(IDC_TAPE) < left(IDC_DIGIT7));
    QVERIFY(left(IDC_DIVIDE) < left(IDC_CELSIUS));
    for (const std::vector<int>& row :
         {std::vector{IDC_DIGIT7, IDC_DIGIT8, IDC_DIGIT9, IDC_MULTIPLY},
          std::vector{IDC_DIGIT0, IDC_SIGN, IDC_POINT, IDC_DIVIDE},
          std::vector{IDC_CLEAR, IDC_CLEAR_ENTRY, IDC_BACKSPACE},
          std::vector{IDC_MEMORY_CLEAR, IDC_MEMORY_RECALL, IDC_MEMORY_STORE}}) {
        QVERIFY(std::is_sorted(row.begin(), row.end(),
                               [&](int a, int b) { return left(a) < left(b); }));
    }
    for (size_t i = 0; i < leftToRight.size(); ++i) {
        const QImage shown = drawn(kept[i]);
        QVERIFY2(Alike(shown, leftToRight[i]),
                 qPrintable(QStringLiteral("%1 drawn otherwise right to left")
                                .arg(Control(window, kept[i])->objectName())));
    }
    // The display's number at its leading edge, the right.
    auto* display = qobject_cast<QListView*>(Control(window, IDC_DISPLAY));
    const QImage line = Grabbed(*display->viewport());
    const QColor background = CommonColor(line, line.rect());
    const int half = line.width() / 2;
    QVERIFY(TopContrast(line, QRect(half, 0, line.width() - half, line.height()), background) >
            3.0);
    QCOMPARE(TopContrast(line, QRect(0, 0, half, line.height()), background), 1.0);
    // And read "-3", not "3-": the ink's first column is the minus's bar, a
    // few rows high, its last one the digit's, many rows high.
    const QImage number = Ink(line);
    const auto rowsInked = [&number](int x) {
        int rows = 0;
        const QColor paper = CommonColor(number, number.rect());
        for (int y = 0; y < number.height(); ++y) {
            rows += ContrastRatio(number.pixelColor(x, y), paper) >= 1.5 ? 1 : 0;
        }
        return rows;
    };
    QVERIFY2(rowsInked(0) * 3 < rowsInked(number.width() - 1),
             qPrintable(QStringLiteral("first column %1 rows, last %2")
                            .arg(rowsInked(0))
                            .arg(rowsInked(number.width() - 1))));
    // The radio circle on the right of its caption, as dialogs mirror it.
    auto* radio = qobject_cast<QRadioButton*>(Control(window, IDC_CELSIUS));
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QVERIFY(indicator.center().x() > radio->width() / 2);

    if (changedWhileShown) {
        // And back.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
        CheckLayout(session.app, window);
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    LookTest test;
    return skelmar::test::ExitStatus(QTest::qExec(&test, argc, argv));
}
#include "look_test.moc"
