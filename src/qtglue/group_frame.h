// A dialog's group box as its template means it: a thin frame over the whole
// box with its caption set into the top edge, the top line running through
// the middle of the caption's height. Controls are placed by the template's
// coordinates, which leave the caption's strip and the lines free; a style's
// own group box (Fusion puts its title above the frame) would not. Right to
// left, the caption stands at the right-hand corner. The frame
// is drawn from the palette, so it stays visible in dark and high-contrast
// colour schemes.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace skelmar::qtglue {

class GroupFrame : public QWidget {
    Q_OBJECT

  public:
    GroupFrame(const QString& caption, QWidget* parent);

    QString Caption() const { return m_caption; }
    // Where the caption's text stands, in the widget's coordinates (empty for a
    // box without caption); the top frame line is broken there.
    QRect CaptionRect() const;
    // The row of the top frame line.
    int TopLineY() const;

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Where caption and lines go in the font in use: measured when first
    // asked for (a frame is made long before it is drawn, and its font may
    // still change on the way), then kept until the font changes.
    void Measure() const;

    QString m_caption;
    mutable bool m_measured = false;
    mutable QRect m_captionRect;
    mutable int m_topLine = 0;
    mutable int m_gap = 0;
};

}  // namespace skelmar::qtglue
