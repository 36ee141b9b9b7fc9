/*
 * Finds a control by its id on the page shown at the moment of the call, then clicks it with QTest
 * or reads it through its item model. List, DisplayText, TapeLines and Click all go through
 * Control, so after a change of tab the same id gives the new page's widget. Language acts on the
 * application instead of the window and holds its translators for its own lifetime.
 */
#include "window_session.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include "qtglue/group_frame.h"
#include "qtglue/page_controls.h"
#include "qtglue/translation.h"
#include "res/resource.h"

namespace skelmar::test {

// `app` is declared before `window`, so it exists when the window is built on it and is destroyed
// after it.
Session::Session(Start start) : window(app) {
    window.show();
    if (start == Active) {
        window.activateWindow();
    }
}

QWidget* Control(const qtglue::MainWindow& window, int id) {
    const qtglue::PageControls* controls = window.Controls(window.Tabs()->currentIndex());
    return controls != nullptr ? controls->Control(id) : nullptr;
}

QListView* List(const qtglue::MainWindow& window, int id) {
    return qobject_cast<QListView*>(Control(window, id));
}

QString DisplayText(const qtglue::MainWindow& window) {
    const QAbstractItemModel* model = List(window, IDC_DISPLAY)->model();
    return model->rowCount() == 0 ? QString() : model->index(0, 0).data().toString();
}

QStringList TapeLines(const qtglue::MainWindow& window) {
    const QAbstractItemModel* model = List(window, IDC_TAPE)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        lines << model->index(row, 0).data().toString();
    }
    return lines;
}

void Click(const qtglue::MainWindow& window, int id) {
    auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
    // A failed QVERIFY2 returns from Click alone; the caller runs on with the failure recorded.
    QVERIFY2(button != nullptr, qPrintable(QStringLiteral("no button %1").arg(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClicksOn(const qtglue::MainWindow& window, const QList<int>& ids) {
    for (const int id : ids) {
        Click(window, id);
    }
}

void BuildEveryPage(qtglue::MainWindow& window) {
    const int shown = window.Tabs()->currentIndex();
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        window.Tabs()->setCurrentIndex(i);
    }
    window.Tabs()->setCurrentIndex(shown);
}

QRect InArea(const QWidget& widget, const QWidget& area) {
    return {widget.mapTo(&area, QPoint(0, 0)), widget.size()};
}

std::vector<qtglue::GroupFrame*> FramesOf(const QWidget& area) {
    std::vector<qtglue::GroupFrame*> frames;
    for (QObject* child : area.children()) {
        // Direct children only; for a child of another class the cast gives nullptr and it is
        // passed over.
        if (auto* frame = dynamic_cast<qtglue::GroupFrame*>(child)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

void ClickTab(const qtglue::MainWindow& window, int index) {
    QTabBar* bar = window.Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

Language::Language(const QString& language) {
    if (language == QLatin1String("en")) {
        // No translator is installed for English, so Loaded() needs this flag to tell it from a
        // failed load.
        m_english = true;
        return;
    }
    m_qtTranslator = qtglue::InstallQtTranslation({language});
    m_translator = qtglue::InstallTranslation({language});
    // Qt takes the layout direction from the translation when the
    // application hears of the new language.
    QCoreApplication::processEvents();
}

Language::~Language() {
    // Removed in the reverse order of the constructor's installs; both are nullptr for English.
    for (QTranslator* translator : {m_translator, m_qtTranslator}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QCoreApplication::processEvents();
}

QString FromView(std::string_view text) {
    // The length goes along because a string_view need not end in a zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace skelmar::test
