#pragma once

// `frm_free_getcarset`: finds a car in ZUR by its VIN and goes on from there to its master data, purchase details,
// technical certificate, service contracts and ZUR customers. It writes nothing and hands nothing back.

#include "queries/query_window.h"

class QLineEdit;

namespace zur {

class frm_free_getcarset final : public QueryWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_free_getcarset> create(Workstation& workstation);

    /// Puts a VIN into the entry box, as the console does; nothing is sent until "Odeslat".
    void preset_vin(const QString& vin);

    /// The VIN of the car queries: the entry at the last "Odeslat", without blanks, hyphens and slashes.
    QString VIN;
    /// The ZUR car id of the car shown; 0 while none is.
    qint64 ZUR_CarID = 0;

    /// "Odeslat".
    void send();

private:
    friend class QueryWindow;
    explicit frm_free_getcarset(Workstation& workstation, Identity identity);

    QString entry_;
    QLineEdit* entry_box_ = nullptr;
    /// The entry failed the VIN test once: its box stays red.
    bool refused_ = false;
    ShownTables shown_;
};

/// The console's way in: the window with `vin` in its entry box, trimmed, when it is not empty; shown modally and
/// destroyed when it closes, with its result tables. Nothing without a panel.
void open_car_search(Workstation& workstation, const QString& vin);

} // namespace zur
