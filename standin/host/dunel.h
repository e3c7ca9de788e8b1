#pragma once

// A small Dunel: the host's framework objects behind the component's host interfaces, on one installation.

#include "host/host.h"
#include "platform/tables/workspace.h"
#include "standin/host/faults.h"
#include "standin/host/installation.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace zur {
class Desktop;
}

namespace zur::standin {

class MainScreen;

/// The sample dealer's system object. The host keeps no brand settings of its own unless a test gives it some. Its
/// customer services work on the `Zakaznik` tables, and fail as `faults` say for their names.
class DunelSystemObject final : public SystemObject {
public:
    /// With the sample dealer's values and the installation's folders.
    DunelSystemObject(const Installation& installation, Desktop& desktop, const Faults& faults);

    int znacPodp(int brand) override { return supported.contains(brand) ? 1 : 0; }
    /// Loads the establishment's row of `NastLirn` as the brand's record, when the host keeps brand settings.
    void znacPodpProv(qint64 establishment, int brand) override;

    /// In `CardMode::edit` it shows the card editor, and answers nothing for a customer that is not there.
    std::optional<CustomerCard> zakaznik_karta(qint64 Z_ID, CardMode mode) override;
    std::unique_ptr<CustomerRelations> zakaznik_hodnoty() override;
    std::unique_ptr<CustomerConsents> zakaznik_szou() override;
    std::optional<qint64> Zakaznik_evidence() override;

    /// The brands and services of the current establishment.
    std::set<int> supported;
    /// What the host does after its card editor has saved a customer, with `iCustCardZ_id` set: it calls the
    /// component's card hook.
    std::function<void(qint64 Z_ID)> card_saved;

private:
    Desktop& desktop_;
    const Faults& faults_;
};

/// Texts by key from the host's language tables. A key that no table holds gives itself, so that it shows.
class TableLanguageManager final : public LanguageManager {
public:
    /// Adds the texts of the table, in place of those of the same keys. Raises an `Error` when it cannot be read.
    void popload(const QString& path) override;
    QString PS(const QString& key) override;

private:
    std::map<QString, QString> texts_;
};

/// Keeps every error it is handed, writes it to the host's error log, and shows it unless told not to.
class RecordingErrorHandler final : public ErrorHandler {
public:
    struct Handled {
        QString reporter;
        Error error;
    };

    RecordingErrorHandler(Desktop& desktop, QString log_file) : desktop_{desktop}, log_file_{std::move(log_file)} {}

    void Handle(const QString& reporter, const Error& error) override;

    const std::vector<Handled>& handled() const { return handled_; }

private:
    Desktop& desktop_;
    QString log_file_;
    std::vector<Handled> handled_;
};

/// The web-service log as a table in the system root, one row a record.
class TableWebServiceLog final : public WebServiceLog {
public:
    TableWebServiceLog(const Clock& clock, QString path) : clock_{clock}, path_{std::move(path)} {}

    /// Whether the table is there.
    bool vytvor_LOG() override;
    void DO(const Ws_log& record) override;

private:
    const Clock& clock_;
    QString path_;
};

/// The host, started on an installation as Dunel starts: the system object, the language tables and the error
/// handler first, then the main screen, which stays hidden until somebody shows it.
class Dunel final : public Host {
public:
    /// Raises an `Error` when the installation is broken.
    Dunel(const Installation& installation, Desktop& desktop);
    ~Dunel() override;

    SystemObject& gokh() override { return system_; }
    LanguageManager& goln() override { return language_; }
    ErrorHandler* goer() override { return &errors_; }
    WebServiceLog& web_service_log() override { return log_; }
    Workspace& workspace() override { return workspace_; }
    QString working_folder() const override { return installation_.program_folder(); }
    QWidget& main_screen() override;
    QWidget* goAutoDunel() override;
    /// The showroom's warehouse of new cars.
    std::optional<qint64> goip_skl_id() override { return 1; }

    std::unique_ptr<ObjectManager> object_manager() override;
    std::unique_ptr<VatCalculator> cDPH(const VatSettings& settings) override;
    std::unique_ptr<OrderBuilder> fep_zur_016() override;
    std::unique_ptr<OrderBuilder2> fep_zur_016_2() override;
    std::unique_ptr<DocumentBuilder> reportdoc() override;
    std::unique_ptr<ServicePacketList> fep_pakety_016() override;
    std::unique_ptr<PrintDialog> frm_PrnDialog(const Table& rows, const QString& report, const QString& title) override;

    /// Opens the car card on the car `V_ID` and returns when the user has closed it. An `Error` when there is no
    /// such car.
    void open_car_card(qint64 V_ID);
    /// What the host does after its car card has saved a car: it calls the component's car hook.
    std::function<void(qint64 V_ID)> car_saved;

    /// The faults of the host's services and classes, by name: a class fails to be made under its own name.
    Faults faults;
    /// Every query that the service-packet list has been given.
    std::vector<PackageListQuery> package_lists;

    const Installation& installation() const { return installation_; }
    DunelSystemObject& system_object() { return system_; }
    const RecordingErrorHandler& error_handler() const { return errors_; }
    MainScreen& screen() const { return *screen_; }

private:
    /// Null when a test has made the class fail under its name.
    template <typename Made>
    std::unique_ptr<Made> make(const QString& name, std::function<std::unique_ptr<Made>()> maker);

    Installation installation_;
    Desktop& desktop_;
    DunelSystemObject system_;
    TableLanguageManager language_;
    RecordingErrorHandler errors_;
    TableWebServiceLog log_;
    Workspace workspace_;
    std::unique_ptr<MainScreen> screen_;
};

} // namespace zur::standin
