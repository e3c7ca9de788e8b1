#pragma once

#include "host/business_case_services.h"
#include "host/car_services.h"
#include "host/system_object.h"
#include "platform/core/error.h"

class QWidget;

namespace zur {

class Table;
class Workspace;

/// `goln`: the host's texts in the user's language.
class LanguageManager {
public:
    virtual ~LanguageManager() = default;

    /// Loads the language table at `path`.
    virtual void popload(const QString& path) = 0;
    /// The text of `key`.
    virtual QString PS(const QString& key) = 0;
};

/// `goer`: where errors go that nobody expected.
class ErrorHandler {
public:
    virtual ~ErrorHandler() = default;

    /// Records the error, which the object named `reporter` met, and shows it unless `lPreskocDialog` is set.
    virtual void Handle(const QString& reporter, const Error& error) = 0;

    /// Skip the dialog.
    bool lPreskocDialog = false;
};

/// One record of the host's web-service log.
struct Ws_log {
    int id_oper = 0;    ///< the operation's log id
    int result = 0;     ///< 1 success, 0 failure
    QString log;        ///< what went wrong
    QString uzivatel;   ///< the user's name
    int logTabulka = 0; ///< 1 for a failure, 0 for a success
};

/// The host's log of calls to web services.
class WebServiceLog {
public:
    virtual ~WebServiceLog() = default;

    /// The probe: true when the log is available.
    virtual bool vytvor_LOG() = 0;
    /// Writes one record.
    virtual void DO(const Ws_log& record) = 0;
};

/// Everything that the component asks of Dunel. Any of these calls, and any call on what they return, may raise an
/// `Error`.
class Host {
public:
    virtual ~Host() = default;

    virtual SystemObject& gokh() = 0;
    virtual LanguageManager& goln() = 0;
    /// Null while the host has no error handler.
    virtual ErrorHandler* goer() = 0;
    virtual WebServiceLog& web_service_log() = 0;

    /// The default table workspace, in which the host's own open tables and our result tables meet.
    virtual Workspace& workspace() = 0;
    /// The folder in which the host runs. Developers' marker files lie in it and in its parent.
    virtual QString working_folder() const = 0;

    /// The screen on which the panels are mounted.
    virtual QWidget& main_screen() = 0;
    /// The host's own panel on the main screen, or null.
    virtual QWidget* goAutoDunel() = 0;

    // The host's classes that the component makes. Each is null when the host cannot make it, or has none.

    /// The serialiser of business cases.
    virtual std::unique_ptr<ObjectManager> object_manager() { return nullptr; }
    /// The VAT calculator of one document.
    virtual std::unique_ptr<VatCalculator> cDPH(const VatSettings& /*settings*/) { return nullptr; }
    /// The brand module's builder of workshop orders and counter sales in interface version 1.
    virtual std::unique_ptr<OrderBuilder> fep_zur_016() { return nullptr; }
    /// The same in interface version 2.
    virtual std::unique_ptr<OrderBuilder2> fep_zur_016_2() { return nullptr; }
    /// The brand module's builder of new-car sales in interface version 1.
    virtual std::unique_ptr<DocumentBuilder> reportdoc() { return nullptr; }
    /// The brand module's list of service packets.
    virtual std::unique_ptr<ServicePacketList> fep_pakety_016() { return nullptr; }
    /// `goip.skl_id`: the showroom's warehouse of this workstation. Nothing when the host has no `goip`, or it has no
    /// such member.
    virtual std::optional<qint64> goip_skl_id() { return std::nullopt; }
    /// The print dialog of the report `report` over the rows of `rows`, with the title `title`.
    virtual std::unique_ptr<PrintDialog> frm_PrnDialog(const Table& /*rows*/, const QString& /*report*/,
                                                       const QString& /*title*/)
    {
        return nullptr;
    }
};

/// Hands the error to the host's handler without its dialog. False when the host has no handler.
bool report_quietly(Host& host, const QString& reporter, const Error& error);

} // namespace zur
