#pragma once

// `_insertupdatecustomer`: one host customer beside the ZUR customer that it is linked to, or that the user chooses
// for it. It steps by itself from loading to fetching the ZUR detail or to sending, judges ZUR's answer, writes the
// link into the host and offers the ways out of a refused send.
//
//     if (const auto window = _insertupdatecustomer::create(workstation)) {
//         window->Automat = true;
//         window->Ukonceni = true;
//         window->DO(Z_ID);
//         if (window->Odeslani_OK) ...   // and ZUR_CustID, ErrCode, ErrMessage
//     }

#include "customer/customer_boxes.h"
#include "customer/customer_link.h"
#include "transport/sender_window.h"

namespace zur {

/// What ZUR's answer to a send is, by the first row of `x_InsUpdCus`.
enum class CustomerVerdict {
    /// A code with a text; but -1 with a customer id is no refusal.
    refused,
    /// Not refused, with a customer id and the code 0 or -1.
    accepted,
    /// Anything else: nothing is written.
    neither,
};
CustomerVerdict judge_customer_reply(qint64 ErrCode, const QString& ErrMessage, qint64 CustId);

/// What the window offers after a refusal, by its code.
enum class RefusalRemedy {
    /// -152: several ZUR customers match; search, then force.
    search_then_force,
    /// -155 with the linked id: ZUR holds another version, which the user may take over.
    take_version,
    /// -155 with another id: ZUR knows the customer under that id, which is linked.
    relink,
    /// -153, -154, -157, and -1 without an id: force the next send.
    force,
    /// -160: a forced send was refused; search.
    search,
    /// Any other code: correct the host's card.
    correct_card,
};
RefusalRemedy remedy_for(qint64 ErrCode, qint64 reply_id, qint64 Dunel_CustId);

/// Window steps: load the host customer, fetch the ZUR detail, send.
namespace customer_steps {
inline constexpr int load = 0;
inline constexpr int detail = 1;
inline constexpr int send = 2;
} // namespace customer_steps

class _insertupdatecustomer final : public SenderWindow {
public:
    /// None without a panel.
    static std::unique_ptr<_insertupdatecustomer> create(Workstation& workstation);

    // Inputs, set before `DO`.

    /// In batch mode the window stays up after a send, unless the send wrote the link and brought no warnings.
    bool Ukonceni = false;
    /// `_View_Only`: shows only; sends nothing.
    bool View_Only = false;

    // The host customer.

    qint64 Z_ID = 0;
    /// The kind copied from the card; this window treats every kind but 10 as a firm.
    int Z_PF = 0;
    /// The host's card, read once and kept until a write into the host's tables drops it.
    std::optional<CustomerCard> oZakaznik;
    /// `Dunel_CustId`, `Dunel_Version` and their records.
    CustomerLink link;
    /// The host's consents.
    HostConsents agreements;

    // The ZUR side.

    qint64 ZUR_CustID = 0;
    DateTime ZUR_Version;
    /// The ZUR customer chosen in the search, not linked yet.
    qint64 TMP_CustId = 0;
    /// The window's own copy of the ZUR customer shown and copied from.
    std::optional<Record> ZUR_Detail;
    ZurConsents zur_agreements;

    /// Search values for the ZUR customer search: IČO, surname, first name, street, town, trimmed.
    QString ico;
    QString Prijmeni;
    QString Jmeno;
    QString Ulice;
    QString Mesto;

    /// The force flag of the next send: 1 after a refusal that asks for force.
    int Vynutit = 0;

    /// Loads the host customer, its link and consents, and shows the host side. False when the card cannot be read.
    bool nacti_z_id_dunel();
    /// Shows the ZUR side from `ZUR_Detail`, with the copy buttons of the values that differ.
    void refresh_zak_zur();
    /// Copies the ZUR value of one contact line into the host, and loads the customer again.
    void _zapis_zur_do_dunel(ContactLine line);
    /// The same for the address.
    void _zapis_zur_adresa();

private:
    friend class SenderWindow;
    _insertupdatecustomer(Workstation& workstation, const Connection& panel);

    Start begin(const Value& key) override;
    void step(int akce) override;

    /// Loads, then decides which buttons show and which step follows.
    void load_and_decide();
    void decide();
    /// "Info zákazník". True when the call brought a customer.
    bool fetch_detail();
    /// Takes the first customer of `x_CustDetailSet`, which this call made, with its consents, as the ZUR side.
    void take_detail_of_call();
    /// "Dotaz za zákazníka".
    void search();
    /// "Odeslat" and what follows from the answer.
    void send();
    void judge(const Answer& answer);
    void refused(const TableRow& reply, bool warnings);
    /// Writes the link of a reply; true when both relations hold it.
    bool write_reply_link(const TableRow& reply, bool after_conflict);
    void show_warnings_of(const Answer& answer);
    bool has_warnings(const Answer& answer) const;

    // The buttons of the error panel and the question.
    void opraveno();
    void prevzit_version();
    void karta_zakaznika();
    void ano();
    void ne();
    void zrusit_napojeni();

    /// The relations service, or none after telling the user `failure`.
    std::unique_ptr<CustomerRelations> relations(const QString& failure, Icon icon, Duration timeout);
    void show_error_panel();
    void say(const QString& text, Duration timeout, Icon icon = Icon::information);

    CustomerFace dunel_;
    CustomerFace zur_;
    /// The host's version label turns green once the link is written.
    bool link_written_ = false;
    /// The contact record of each line, which a copy overwrites; 0 adds a record.
    std::array<qint64, contact_line_count> ZS_ID{};

    Button cmdGetCustomerSet;
    Button cmdInfo;
    Button cmdSend;
    Button cmdZrusit;
    Button cmdAdresa;
    std::vector<Button> copy_buttons;
    Group cnt_Jsou_Totozne;
    Button cmd1Ano;
    CheckBox chkVynutit;
    QPointer<QPushButton> cmdSynchroVersion;
};

} // namespace zur
