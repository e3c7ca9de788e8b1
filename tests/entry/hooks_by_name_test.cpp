#include "entry/zur.h"
#include "tests/panel/panel_fixture.h"

namespace zur {
namespace {

/// Every hook that the host calls by name, with the code of the row that it queues in each interface version and
/// the keys that it gives the row. The sends only record: the row's code and keys are the point.
class HooksByName : public PanelTest {
protected:
    HooksByName()
    {
        if (!start(workstation))
            throw Error{errors::unexpected, "no panel"};
        panel_ = host_panel(workstation);
        for (ServiceCode& code : panel_->codes)
            code.send = [this](PanelBase& panel) {
                sent << panel.Sluzba;
                panel.close_record();
            };
    }

    QStringList sent;
};

struct HookCase {
    QString name;
    QStringList arguments;
    QString version2;
    QString version1;
    /// The row's `Z_ID`, `V_ID` and `CZAK`.
    QString keys;
};

TEST_F(HooksByName, EachQueuesItsOwnCodeAndSendsItAtOnce)
{
    const HookCase cases[] = {
        {"_after_edit_custcards", {"5"}, "IUC", "IUC", "5 0 "},
        {"_after_edit_car", {"6"}, "IUV", "IUV", "0 6 "},
        {"_assigncartocustomer", {"6"}, "ACC", "ACC", "0 6 "},
        {"_after_change_location", {"6", "TMBJJ7NE8L0123456"}, "UCL", "UCL", "0 6 "},
        {"_after_cancel_change_location", {"6", "TMBJJ7NE8L0123456"}, "CCL", "CCL", "0 6 "},
        {"_after_close_order", {"Z1"}, "I23", "IB3", "0 0 Z1"},
        {"_after_delete_order", {"Z1"}, "D23", "DB3", "0 0 Z1"},
        {"_after_close_newcar", {"2301"}, "I20", "IB0", "0 0 I_2301"},
        {"_after_delete_newcar", {"2302"}, "D20", "DB0", "0 0 I_2302"},
        {"_after_close_used_car", {"B24031"}, "I11", "I11", "0 0 B24031"},
        {"_after_delete_used_car", {"B24031"}, "D11", "D11", "0 0 B24031"},
        {"_after_close_sell_parts", {"P1"}, "I12", "I12", "0 0 P1"},
        {"_after_delete_sell_parts", {"P1"}, "D12", "D12", "0 0 P1"},
        {"_after_close_rent_car", {"P240063"}, "I13", "I13", "0 0 P240063"},
        {"_after_delete_rent_car", {"P240063"}, "D13", "D13", "0 0 P240063"},
    };
    for (const bool version2 : {true, false}) {
        panel_->Parametry->p_flags = version2 ? 1 : 0;
        for (const HookCase& hook : cases) {
            SCOPED_TRACE((hook.name + (version2 ? " 2" : " 1")).toStdString());
            const QString code = version2 ? hook.version2 : hook.version1;
            sent.clear();
            call_by_name(workstation, hook.name, hook.arguments);
            const Table rows = queue();
            const TableRow row = rows.row(rows.count());
            EXPECT_EQ(row["Sluzba"].trimmed(), code);
            QString keys = hook.keys;
            // In interface version 1 a new-car sale is known by its document id alone.
            if (!version2 && code.endsWith('0')) {
                keys = "0 0 ";
                EXPECT_EQ(row["ID_DOkl"].integer(), hook.arguments[0].toLongLong());
            }
            EXPECT_EQ(
                QString{"%1 %2 %3"}.arg(row["Z_ID"].integer()).arg(row["V_ID"].integer()).arg(row["CZAK"].trimmed()),
                keys);
            EXPECT_THAT(sent, testing::ElementsAre(code));
            EXPECT_TRUE(row["isOK"].logical());
        }
    }

    // The customer card's hook object takes the card's customer from the system object.
    host.system.iCustCardZ_id = 9;
    sent.clear();
    call_by_name(workstation, "zur._after_edit_custcard", {});
    EXPECT_THAT(sent, testing::ElementsAre("IUC"));
    EXPECT_EQ(queue().row(queue().count())["Z_ID"].integer(), 9);
}

} // namespace
} // namespace zur
