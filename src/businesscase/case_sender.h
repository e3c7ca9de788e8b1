#pragma once

// What the business-case windows have in common beyond the sender-window frame: the deal kind and payload that the
// panel sets, the one-row work table `c_IBC` that a window makes of the payload, and the rule by which the first row
// of a case's result table decides.

#include "car/host_car.h"
#include "platform/tables/table.h"
#include "transport/sender_window.h"

namespace zur {

/// What the first row of a case's result table says.
struct CaseVerdict {
    bool refused = false;
    int ErrCode = 0;
    QString ErrMessage;
};

/// ZUR refused the case when the row's code is not 0, with a text or without one, unless `new_id` names a field of
/// the row (an insert's new case id) that is not 0: the case was taken then all the same.
CaseVerdict case_verdict(const Record& first_row, const QString& new_id = {});

/// What the look-up of a case's car found.
struct FoundCar {
    /// The record taken; none when no car was found or the register could not be had.
    std::optional<Record> car;
    /// The ZUR id that its `V_KEY` holds.
    qint64 ZUR_CarID = 0;
    /// -97 "Vozidlo nenalezeno - V_ID" or "... - VIN" for the last search that missed; 0 otherwise.
    int ErrCode = 0;
    QString ErrMessage;
};

/// The car of `V_ID` (when not 0), and while that gives no ZUR id, the car of `VIN` (when not empty), which also
/// overrides a miss by the id.
FoundCar find_case_car(const HostCarRegister& cars, qint64 V_ID, const QString& VIN);

class CaseSender : public SenderWindow {
public:
    ~CaseSender() override;

    // Set by the caller before `DO`.

    /// The deal kind.
    QString TypeOrder;
    /// The row's payload.
    QString XML;

    // What the caller reads.

    /// The key that `DO` was given: an order key in `CZAK`, a document id in `ID_Dokl`.
    QString CZAK;
    qint64 ID_Dokl = 0;
    qint64 ZUR_CarID = 0;
    qint64 ZUR_CustID = 0;
    /// The case's id in ZUR.
    qint64 ZUR_BCI = 0;
    QString VIN;

protected:
    CaseSender(Workstation& workstation, const Connection& panel, const QString& name, const QString& caption);

    /// How the windows are keyed: by an order's number alone, or, in interface version 1, an order by its number and
    /// every other deal by its document id.
    enum class Keys { order_number, by_deal };
    /// The start of a window that sends from `c_IBC`: takes the key, makes the work table with `load`, and reads the
    /// case's car and customer ids from it. False, with the work table closed, when the window is not to start.
    bool open_case(const Value& key, Keys keys, const std::function<bool()>& load);
    /// Makes `c_IBC` of `layout`, empty, in the caller's workspace.
    Table make_work_table(const Layout& layout);
    /// Makes `c_IBC` of `layout` and loads the payload's row into it; false when the payload is no one-row document.
    bool load_work_table(const Layout& layout);
    Table work_table() const;
    bool has_work_table() const;

    /// The first row of the result table `table` when this call made it: one that an earlier call left open is another
    /// case's.
    std::optional<Record> first_row(const Answer& answer, const QString& table) const;
    /// Takes the call's result pair as every case window does: ZUR's return code and message, unless the transport
    /// failed, whose number and text then win (a call that was not asked leaves everything as it stands). Then judges
    /// the first row of `table` when this call made it: a refusal fills the error panel; an acceptance shows "OK", sets
    /// `Odeslani_OK` and disables `send`. Without the table the call failed with the result pair. True for an
    /// acceptance.
    bool judge(const Answer& answer, const QString& table, const QString& new_id, QAbstractButton* send);
    /// Adds a line under `code` to the error panel and brings it into view.
    void panel_line(const QString& code, const QString& line);

    /// The send step's first test: the deal kind is one of `kinds` the window sends (else -90 "Neznámý TypOrder"), and
    /// no local error stands. False, with the error shown and `Odeslani_OK` false, when nothing may be sent.
    bool may_send(const QStringList& kinds);
    /// The frame's step: sends, then hides in batch mode and closes the work table.
    void step(int akce) override;
    virtual void send() = 0;

private:
    /// Takes the key that `DO` was given into `CZAK` (and `ID_Dokl`), and requires the payload. False when the window
    /// is not to start: a key of the wrong kind says nothing, a missing payload is -96 "Nejsou vyplněny parametry".
    bool take_key(const Value& key, Keys keys);
    void close_work_table();
    /// The result pair of a call, as `judge` takes it.
    void take_answer(const Answer& answer);

    QStringList panel_lines_;
};

} // namespace zur
