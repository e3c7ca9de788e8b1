/*
 * Builds the host's main window and fills its one table widget from whichever data table the user
 * picks. The constructor assembles the menus, the coloured band, a stack of two pages and the
 * status bar. A menu entry passes its caption to show_agenda, which finds the agenda by that
 * caption and has fill_list read the table from disk. The caption label doubles as state: the
 * double-click handler reads it back to learn which agenda is on show. Page 0 is the home page and
 * page 1 the list, and the code relies on those numbers.
 */
#include "standin/host/main_screen.h"

#include "host/system_object.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "platform/ui/look.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zur::standin {
namespace {

constexpr int edge_height = 44;
const QColor dunel_blue{23, 62, 110};

/// The host's face, named as the component's windows name theirs, and not left to whatever the machine finds for its
/// default: where only the installed fonts are, that can be a monospace one. The size is the machine's.
QFont named_font()
{
    // A copy of the application's font, in which the family alone is replaced, so its other
    // properties stay as they were.
    QFont font = QApplication::font();
    font.setFamily(window_font().family());
    return font;
}

// A point size of 0 means that the size of named_font is kept. The label has no parent yet, so the
// caller must put it into a layout or widget that takes it over.
QLabel* label(const QString& text, int point_size = 0, bool bold = false)
{
    auto* label = new QLabel{text};
    QFont font = named_font();
    if (point_size)
        font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

/// What a list shows of a value: dates as users read them, numbers to the right with their places.
QTableWidgetItem* item_for(const Field& field, const Value& value)
{
    // The plain text is the fallback. Numeric fields without decimals keep it, so an id such as
    // 123 stays a bare number that the double-click handler can parse back.
    QString text = value.trimmed();
    // With two decimals 1500.5 is shown as 1500,50. The field's declaration decides this, not the
    // value's own digits.
    if (field.type == FieldType::numeric && field.decimals > 0)
        text = value.number().to_text(field.decimals).replace('.', ',');
    else if (value.is_date())
        text = display(value.date());
    else if (value.is_date_time())
        text = display(value.date_time());
    auto* item = new QTableWidgetItem{text};
    // The item goes unowned to the caller, and setItem then hands it to the table widget.
    if (value.is_number())
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Captions serve as lookup keys in show_agenda, so they must stay unique: of two equal ones the
// second could not be reached. The first column listed is the one that chosen_key and the double
// click read, so it has to identify the row.
const std::vector<Agenda>& agendas()
{
    static const std::vector<Agenda> all{
        {"Zákazníci",
         table_paths::customers,
         {{"Z_ID", "Číslo"}, {"Z_Hledat", "Zákazník"}, {"Z_ICO", "IČ"}, {"Z_DIC", "DIČ"}}},
        {"Vozidla",
         table_paths::cars,
         {{"V_ID", "Číslo"},
          {"V_VIN", "VIN"},
          {"V_SPZ", "SPZ"},
          {"V_MODEL", "Model"},
          {"V_Z_ID", "Držitel"},
          {"V_KEY", "Vozidlo v ZUR"}}},
        {"Servisní zakázky",
         table_paths::workshop_orders,
         {{"CZAK", "Zakázka"},
          {"Z_ID", "Zákazník"},
          {"V_ID", "Vozidlo"},
          {"Uzavreno", "Uzavřena"},
          {"Popis", "Popis"},
          {"Cena", "Cena"}}},
        {"Prodejky",
         table_paths::counter_sales,
         {{"CZAK", "Prodejka"}, {"Z_ID", "Zákazník"}, {"Vystaveno", "Vystavena"}, {"Cena", "Cena"}}},
        {"Sklad nových vozů",
         "Salon\\SkladSal\\auta.dbf",
         {{"Car_ID", "Číslo"}, {"Ciskar", "VIN"}, {"M_NAZEV", "Model"}, {"comiseyear", "Rok"}, {"VUZ_ID", "Komise"}}},
        {"Doklady nových vozů",
         table_paths::showroom_documents,
         {{"evdo_id", "Doklad ID"},
          {"Doklad", "Číslo"},
          {"OPERACE", "Druh"},
          {"Z_ID", "Zákazník"},
          {"Datum_vy", "Vystaven"}}},
        // The used-car and rental modules keep their data beside the data root.
        {"Prodané ojeté vozy",
         "..\\Quelvo\\data\\ArchAuta.dbf",
         {{"A_Smluv", "Smlouva"}, {"a_ciskar", "VIN"}, {"zmajit", "Kupující"}, {"a_DatPro", "Prodáno"}}},
        {"Pronájmy",
         "..\\Remintar\\data\\Pujcky.dbf",
         {{"Acis_sml", "Smlouva"}, {"Acis", "Vůz"}, {"Ridjme1", "Řidič"}, {"KdytoNav", "Vráceno"}}},
    };
    return all;
}

// Members are initialised in the order of their declaration, so edge_ must stay declared before
// auto_dunel_, which is searched for inside it. The window keeps a reference to gokh, which must
// therefore outlive it.
MainScreen::MainScreen(const SystemObject& gokh)
    : gokh_{gokh},
      pages_{new QStackedWidget},
      agenda_caption_{label({}, 14, true)},
      list_{new QTableWidget},
      edge_{make_edge(gokh)},
      auto_dunel_{edge_->findChild<QWidget*>("goAutoDunel")}
{
    setObjectName("dunel");
    setWindowTitle(QString{"Dunel - %1, %2"}.arg(sample::dealer_name, sample::establishment_name));
    const QFont named = named_font();
    setFont(named);

    QMenu* file = menuBar()->addMenu("&Soubor");
    // A menu is a popup window, and Qt does not by default pass a parent's font on to a window, so
    // each menu is given it separately.
    file->setFont(named);
    file->addAction("&Konec", this, &QWidget::close);
    QMenu* agenda_menu = menuBar()->addMenu("&Agendy");
    agenda_menu->setFont(named);
    agenda_menu->addAction("Úvodní obrazovka", this, [this] { pages_->setCurrentIndex(0); });
    agenda_menu->addSeparator();
    // The caption is captured by value because the action runs long after the loop variable is
    // gone.
    for (const Agenda& agenda : agendas())
        agenda_menu->addAction(agenda.caption, this, [this, caption = agenda.caption] { show_agenda(caption); });

    auto* list_page = new QWidget;
    auto* list_layout = new QVBoxLayout{list_page};
    list_layout->addWidget(agenda_caption_);
    list_layout->addWidget(list_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAlternatingRowColors(true);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    // The caption is copied before open_line runs, so the same agenda is reloaded even if the
    // callback switches to another. A caption with an error text appended never gets here, as the
    // list then has no rows to click.
    QObject::connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QString caption = agenda_caption_->text();
        // Calling an empty std::function throws, and a cell without an item yields null, hence
        // both checks.
        if (open_line && list_->item(row, 0))
            open_line(caption, list_->item(row, 0)->text().toLongLong());
        show_agenda(caption);
    });
    // The home page must be added first: the menu, show_agenda and chosen_key use the indexes 0
    // and 1.
    pages_->addWidget(make_home(gokh));
    pages_->addWidget(list_page);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout{central};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(make_band());
    // The stretch of 1 gives all spare height to the pages, while the band keeps its own.
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    setStatusBar(edge_);
    resize(1280, 720);
}

QWidget* MainScreen::make_band()
{
    QLabel* band = label(QString{"Dunel   %1   %2"}.arg(sample::dealer_name, sample::establishment_name), 13, true);
    band->setObjectName("band");
    band->setContentsMargins(16, 8, 16, 8);
    // A label does not paint its background by itself; without this the white text would lose its
    // blue ground.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, dunel_blue);
    palette.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(palette);
    return band;
}

// The user and workstation are copied into labels here, so a later change in gokh does not show.
QWidget* MainScreen::make_home(const SystemObject& gokh)
{
    auto* home = new QWidget;
    auto* layout = new QVBoxLayout{home};
    layout->setContentsMargins(48, 40, 48, 40);
    QLabel* title = label("Vítejte v systému Dunel", 24, true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, dunel_blue);
    title->setPalette(palette);
    layout->addWidget(title);
    layout->addWidget(label("Systém pro autorizované prodejce a servisy", 12));
    layout->addSpacing(24);
    layout->addWidget(label("Uživatel: " + gokh.uzi_jmeno, 12));
    layout->addWidget(label("Pracoviště: " + gokh.c_machineid, 12));
    layout->addStretch();
    layout->addWidget(label("Agendu vyberte v nabídce Agendy."));
    return home;
}

// Runs from the constructor's initialiser list, before auto_dunel_ is set, so it works from its
// parameter and touches no members.
QStatusBar* MainScreen::make_edge(const SystemObject& gokh)
{
    // The status bar is there from the start and keeps its height, so that a first message moves nothing. The panels
    // place themselves on it by their geometry, left of the host's container at its right end.
    auto* edge = new QStatusBar;
    edge->setObjectName("edge");
    edge->setSizeGripEnabled(false);
    edge->setFixedHeight(edge_height);
    edge->setContentsMargins(0, 0, 4, 0);
    edge->setStyleSheet("QStatusBar#edge { border-top: 1px solid palette(mid); }");
    auto* own = new QFrame;
    // The constructor finds the frame by this exact name; with another one auto_dunel_ would be
    // null.
    own->setObjectName("goAutoDunel");
    own->setFrameShape(QFrame::Panel);
    own->setFrameShadow(QFrame::Sunken);
    own->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout{own};
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(label(gokh.c_machineid + "  |  " + gokh.uzi_jmeno));
    // A permanent widget sits at the right end and is not covered by temporary messages.
    edge->addPermanentWidget(own);
    return edge;
}

bool MainScreen::show_agenda(const QString& caption)
{
    const auto agenda = std::ranges::find(agendas(), caption, &Agenda::caption);
    if (agenda == agendas().end())
        return false;
    agenda_caption_->setText(caption);
    // Reading may fail halfway, so the list is emptied completely: clear() drops items and headers
    // but keeps the rows, which setRowCount(0) removes. The result is still true, because the
    // agenda exists; the error shows in the caption.
    if (const auto error = guarded([&] { fill_list(*agenda); })) {
        list_->clear();
        list_->setRowCount(0);
        agenda_caption_->setText(caption + " - " + error->message);
    }
    pages_->setCurrentIndex(1);
    return true;
}

QString MainScreen::chosen_key() const
{
    if (pages_->currentIndex() != 1 || list_->currentRow() < 0)
        return {};
    const QTableWidgetItem* item = list_->item(list_->currentRow(), 0);
    return item ? item->text() : QString{};
}

void MainScreen::fill_list(const Agenda& agenda)
{
    // Opened before the widget is touched, so the steps below start with a table that could be
    // read.
    const Table table = open_table(join_path(gokh_.cfn_dataroot, agenda.table));
    list_->clear();
    list_->setColumnCount(static_cast<int>(agenda.columns.size()));
    QStringList headers;
    for (const auto& column : agenda.columns)
        headers << column.second;
    list_->setHorizontalHeaderLabels(headers);
    // The rows must exist before they are filled, since setItem needs a valid position.
    list_->setRowCount(table.visible_count());
    int row_number = 0;
    for (const TableRow& row : table.rows()) {
        for (int column = 0; column < static_cast<int>(agenda.columns.size()); ++column) {
            const QString name = agenda.columns[column].first;
            list_->setItem(row_number, column, item_for(table.layout().field(name), row[name]));
        }
        ++row_number;
    }
    // Trims the list to the rows actually walked, so that no blank lines remain if there were
    // fewer than counted.
    list_->setRowCount(row_number);
    list_->resizeColumnsToContents();
}

} // namespace zur::standin
