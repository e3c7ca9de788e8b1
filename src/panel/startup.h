#pragma once

// `addcdb`: the object through which the host starts the component, once, at its own start.

#include "workstation/workstation.h"

#include <functional>
#include <memory>

class QObject;

namespace zur {

class zur_info;

/// What the host's plug-in protocol reads of a start-up object. The component writes only `cErrorMessage`.
struct HostPlugin {
    int iResult = 0;
    QString cErrorMessage;
    QObject* oError = nullptr;
    int iDataSession = 0;
    QObject* oZapisError = nullptr;
    QObject* oData = nullptr;
    QObject* oMltMan = nullptr;
    bool lCancel = false;
    bool lInitialized = false;
    int iVersion = 1;
    QObject* oFrmPassed = nullptr;
};

class addcdb : public HostPlugin {
public:
    /// Null when the establishment does not carry the brand.
    static std::unique_ptr<addcdb> create(Workstation& workstation);

    /// "Do": mounts the host panel on the main screen, tests its certificate, and reminds the user of reference data
    /// that has not been updated for long. The host learns whether it worked from `workstation.goZUR`; whatever goes
    /// wrong unforeseen goes to the host's error handler and into `cErrorMessage`.
    void DO();

    /// Handed to the panel as its `open_console`, before the reminder may need it.
    std::function<void(int page)> open_console;

private:
    explicit addcdb(Workstation& workstation) : workstation_{workstation} {}

    /// Opens the console's page of imports when the date in ZUR_UPG.LOG is stale; writes today's when it is missing.
    void remind_of_reference_data(zur_info& panel) const;

    Workstation& workstation_;
};

} // namespace zur
