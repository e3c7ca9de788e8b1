#pragma once

#include "host/host.h"
#include "platform/tables/workspace.h"

#include <QWidget>

#include <map>
#include <ostream>
#include <set>
#include <vector>

namespace zur {

/// A host for tests, which records what the component hands it. Every member is there for a test to set or read.
class TestHost final : public Host {
public:
    struct System final : SystemObject {
        int znacPodp(int brand) override { return brands.contains(brand) ? 1 : 0; }
        void znacPodpProv(qint64 establishment, int brand) override { loads.emplace_back(establishment, brand); }

        /// Serves `zur_customer_ids` while `relations_available`; otherwise the relations cannot be had.
        std::unique_ptr<CustomerRelations> zakaznik_hodnoty() override;

        /// The brands and services that the establishment has.
        std::set<int> brands{brands::ferok};
        /// The ZUR customer ids (relation type 5) of host customers.
        std::map<qint64, qint64> zur_customer_ids;
        bool relations_available = false;
        /// Each `znacPodpProv` so far.
        std::vector<std::pair<qint64, int>> loads;
    };

    struct Texts final : LanguageManager {
        void popload(const QString&) override {}
        /// The key itself when it has no text.
        QString PS(const QString& key) override { return texts.value(key, key); }

        QMap<QString, QString> texts;
    };

    struct Errors final : ErrorHandler {
        struct Report {
            QString reporter;
            Error error;
            bool without_dialog;
        };

        void Handle(const QString& reporter, const Error& error) override
        {
            handled.push_back({reporter, error, lPreskocDialog});
        }

        std::vector<Report> handled;
    };

    struct Log final : WebServiceLog {
        bool vytvor_LOG() override { return available; }
        void DO(const Ws_log& record) override { records.push_back(record); }

        bool available = true;
        std::vector<Ws_log> records;
    };

    /// The host's folders lie under `root`: data\, system\, kvor\ and the working folder dunel\bin\.
    explicit TestHost(const QString& root = {});

    SystemObject& gokh() override { return system; }
    LanguageManager& goln() override { return language; }
    ErrorHandler* goer() override { return has_error_handler ? &errors : nullptr; }
    WebServiceLog& web_service_log() override { return log; }
    Workspace& workspace() override { return tables; }
    QString working_folder() const override { return folder; }
    QWidget& main_screen() override { return screen; }
    /// No panel of the host's own: the component's panels sit at the right edge of the screen.
    QWidget* goAutoDunel() override { return nullptr; }
    /// Records what it is asked to list while `has_packet_list`; otherwise there is none.
    std::unique_ptr<ServicePacketList> fep_pakety_016() override;
    std::optional<qint64> goip_skl_id() override { return skl_id; }
    /// Records what it was made with, and closes as soon as it is shown.
    std::unique_ptr<PrintDialog> frm_PrnDialog(const Table& rows, const QString& report, const QString& title) override;

    System system;
    Texts language;
    Errors errors;
    bool has_error_handler = true;
    Log log;
    Workspace tables;
    QString folder;
    QWidget screen;
    bool has_packet_list = false;
    std::vector<PackageListQuery> package_lists;
    /// The showroom's warehouse of `goip`; nothing for a host without it.
    std::optional<qint64> skl_id;

    /// One print dialog that was shown.
    struct Print {
        std::vector<Record> rows;
        QString report;
        QString title;
    };
    std::vector<Print> printed;
    bool has_print_dialog = true;
};

inline bool operator==(const Ws_log& a, const Ws_log& b)
{
    return std::tie(a.id_oper, a.result, a.log, a.uzivatel, a.logTabulka) ==
           std::tie(b.id_oper, b.result, b.log, b.uzivatel, b.logTabulka);
}

inline void PrintTo(const Ws_log& record, std::ostream* out)
{
    *out << '{' << record.id_oper << ", " << record.result << ", \"" << record.log.toStdString() << "\", \""
         << record.uzivatel.toStdString() << "\", " << record.logTabulka << '}';
}

} // namespace zur
