/*
 * Carries one business case from the host's key and XML to a judged reply. `open_case` checks the
 * inputs, loads the XML into a work table under one fixed alias and picks up the car and customer
 * ids; `step` then runs the send and closes that table. `judge` reads the reply's first row and
 * settles `Odeslani_OK`, which stays false from opening until a reply is accepted. `ErrCode` and
 * `ErrMessage` are shared by these steps, so an error set early still blocks `may_send`.
 */
#include "businesscase/case_sender.h"

#include "businesscase/business_case.h"
#include "platform/tables/row_document.h"

namespace zur {
namespace {

constexpr auto work_alias = "c_IBC";

} // namespace

// A non-zero code alone does not refuse the case: with ErrCode 5 and 812 in the `new_id` column it
// counts as taken, with 5 and 0 it is refused. When `new_id` is empty, the code alone decides.
CaseVerdict case_verdict(const Record& first_row, const QString& new_id)
{
    const int code = static_cast<int>(first_row["ErrCode"].integer());
    const bool taken = !new_id.isEmpty() && first_row[new_id].integer() != 0;
    return {code != 0 && !taken, code, first_row["ErrMessage"].trimmed()};
}

FoundCar find_case_car(const HostCarRegister& cars, qint64 V_ID, const QString& VIN)
{
    FoundCar found;
    const auto take = [&](const Record& car) {
        found.car = car;
        found.ZUR_CarID = zur_car_id(car);
    };
    // The id is tried first, and the VIN only when that gave no ZUR id. A register that could not
    // be opened sets no error, so -97 means it was searched without a match.
    if (V_ID != 0) {
        const LoadedCar by_id = cars.load(V_ID, {});
        if (by_id.car)
            take(*by_id.car);
        else if (by_id.opened)
            found = {{}, 0, -97, "Vozidlo nenalezeno - V_ID"};
    }
    if (!VIN.trimmed().isEmpty() && found.ZUR_CarID == 0) {
        const LoadedCar by_vin = cars.load(0, VIN);
        if (by_vin.car) {
            take(*by_vin.car);
            // The VIN match overrides a failed search by id, so its -97 must not survive.
            found.ErrCode = 0;
            found.ErrMessage.clear();
        } else if (by_vin.opened) {
            // A car already found by `V_ID` but without a ZUR id stays in `found` beside this
            // error.
            found.ErrCode = -97;
            found.ErrMessage = "Vozidlo nenalezeno - VIN";
        }
    }
    return found;
}

CaseSender::CaseSender(Workstation& workstation, const Connection& panel, const QString& name, const QString& caption)
    : SenderWindow{workstation, panel, name, caption}
{
}

CaseSender::~CaseSender()
{
    close_work_table();
}

bool CaseSender::take_key(const Value& key, Keys keys)
{
    // Only non-order deals looked up by deal use a numeric key; the rest need text. A key of the
    // wrong type returns false without setting an error.
    if (keys == Keys::by_deal && TypeOrder.trimmed() != deal_kinds::order) {
        if (!key.is_number())
            return false;
        ID_Dokl = key.integer();
        CZAK = QString::number(ID_Dokl);
    } else {
        if (!key.is_text())
            return false;
        CZAK = key.text();
    }
    if (XML.isEmpty()) {
        ErrCode = -96;
        ErrMessage = "Nejsou vyplněny parametry";
        _refresh_error();
        return false;
    }
    return true;
}

bool CaseSender::open_case(const Value& key, Keys keys, const std::function<bool()>& load)
{
    if (!take_key(key, keys))
        return false;
    if (!load()) {
        close_work_table();
        return false;
    }
    Odeslani_OK = false;
    const Table row = work_table();
    ZUR_CarID = row["carid"].integer();
    ZUR_CustID = row["CustId"].integer();
    return true;
}

Table CaseSender::make_work_table(const Layout& layout)
{
    return workstation.workspace().create(work_alias, layout);
}

bool CaseSender::load_work_table(const Layout& layout)
{
    const Table table = make_work_table(layout);
    bool loaded = false;
    // A true result from `guarded` counts as failure, as does a document that yields no rows.
    if (guarded([&] { loaded = append_row_document(table, XML); }) || !loaded || table.empty())
        return false;
    // `open_case` reads its ids from the current row, so the table must stand on the first.
    table.go_top();
    return true;
}

Table CaseSender::work_table() const
{
    return workstation.workspace().table(work_alias);
}

bool CaseSender::has_work_table() const
{
    return workstation.workspace().is_open(work_alias);
}

void CaseSender::close_work_table()
{
    workstation.workspace().close(work_alias);
}

void CaseSender::take_answer(const Answer& answer)
{
    if (!take_pair(answer))
        return;
    if (answer.lnchyba != 0)
        Odeslani_OK = false;
    _refresh_error();
}

std::optional<Record> CaseSender::first_row(const Answer& answer, const QString& table) const
{
    // A table of this name may still be open from an earlier reply, so the answer itself must have
    // made it.
    if (!answer.made(table))
        return std::nullopt;
    const Table results = workstation.workspace().table(table);
    results.go_top();
    return results.record();
}

bool CaseSender::judge(const Answer& answer, const QString& table, const QString& new_id, QAbstractButton* send)
{
    // This comes first so that a refusal found in the row replaces the error taken from the
    // answer.
    take_answer(answer);
    // Only what this reply brought decides.
    const std::optional<Record> first = first_row(answer, table);
    if (!first)
        return false;
    const CaseVerdict verdict = case_verdict(*first, new_id);
    if (verdict.refused) {
        ErrCode = verdict.ErrCode;
        ErrMessage = verdict.ErrMessage;
        panel_line(QString::number(ErrCode), ErrMessage.left(200));
        Odeslani_OK = false;
        _refresh_error();
        return false;
    }
    lblVal->setText("OK");
    Odeslani_OK = true;
    if (send)
        send->setEnabled(false);
    return true;
}

void CaseSender::panel_line(const QString& code, const QString& line)
{
    // Lines accumulate, so the panel shows the earlier messages too, but only the latest code.
    panel_lines_ << line;
    errors.lblErrCode->setText(code);
    errors.lblMessage->setText(panel_lines_.join('\n'));
    grdnastaverror();
}

bool CaseSender::may_send(const QStringList& kinds)
{
    if (!kinds.contains(TypeOrder.trimmed())) {
        ErrCode = -90;
        ErrMessage = "Neznámý TypOrder";
    }
    if (ErrCode == 0)
        return true;
    _refresh_error();
    Odeslani_OK = false;
    return false;
}

void CaseSender::step(int akce)
{
    if (akce != 1)
        return;
    send();
    finish();
    // The work table lives only as long as the send.
    close_work_table();
}

} // namespace zur
