/*
 * Turns the host's notices that a deal was closed or deleted into queued business cases. Each hook
 * picks a service code, has `take_case` overwrite the panel's context with the new case, and calls
 * `queue_and_send` only if that case can be identified. Orders and new cars choose their code by
 * interface version; the other deals have one fixed code.
 */
#include "panel/panel_base.h"

namespace zur {
namespace {

/// A module's data folder as the row keeps it: trimmed, with a trailing backslash; empty stays empty.
QString data_folder(const QString& folder)
{
    const QString trimmed = folder.trimmed();
    return trimmed.isEmpty() || trimmed.endsWith('\\') ? trimmed : trimmed + '\\';
}

} // namespace

// False when the trimmed key is empty and the document is 0; the old context is gone even then.
bool PanelBase::take_case(const QString& code, const QString& key, qint64 document)
{
    Z_ID = V_ID = ZUR_CarID = ErrorCode = 0;
    Poradi = 0;
    Radek = 0;
    Sluzba = code;
    CZAK = key.trimmed();
    ID_DOkl = document;
    ErrorMessage.clear();
    // The sender builds a payload only while `AddParam` is empty, so a leftover one would go out
    // under the new code.
    AddParam.clear();
    neodeslat_IBC = false;
    return !CZAK.isEmpty() || ID_DOkl != 0;
}

void PanelBase::_after_close_order(const QString& CZAK)
{
    if (take_case(_is_ibc2() ? "I23" : "IB3", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_delete_order(const QString& CZAK)
{
    if (take_case(_is_ibc2() ? "D23" : "DB3", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_close_newcar(qint64 ID_DOkl)
{
    const bool version_2 = _is_ibc2();
    // On version 2 document 57 becomes the key "I_57" with document 0; version 1 passes 57 itself
    // and no key. Document 0 queues nothing on either.
    const QString key = version_2 && ID_DOkl != 0 ? "I_" + QString::number(ID_DOkl) : QString{};
    if (take_case(version_2 ? "I20" : "IB0", key, version_2 ? 0 : ID_DOkl))
        queue_and_send();
}

void PanelBase::_after_delete_newcar(qint64 ID_DOkl)
{
    const bool version_2 = _is_ibc2();
    const QString key = version_2 && ID_DOkl != 0 ? "I_" + QString::number(ID_DOkl) : QString{};
    if (take_case(version_2 ? "D20" : "DB0", key, version_2 ? 0 : ID_DOkl))
        queue_and_send();
}

void PanelBase::_after_close_used_car(const QString& CZAK, const std::optional<QString>& folder)
{
    // Set before queueing because the builder reads its data from `CESTA_DATA`. No folder keeps
    // the previous one; an empty folder clears it.
    if (folder)
        CESTA_DATA = data_folder(*folder);
    if (take_case("I11", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_delete_used_car(const QString& CZAK, const std::optional<QString>& folder)
{
    if (folder)
        CESTA_DATA = data_folder(*folder);
    if (take_case("D11", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_close_sell_parts(const QString& CZAK)
{
    // No version check here or in the flow of I12, so counter sales also go out on version 1.
    if (take_case("I12", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_delete_sell_parts(const QString& CZAK)
{
    if (take_case("D12", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_close_rent_car(const QString& CZAK, const std::optional<QString>& folder)
{
    if (folder)
        CESTA_DATA = data_folder(*folder);
    if (take_case("I13", CZAK, 0))
        queue_and_send();
}

void PanelBase::_after_delete_rent_car(const QString& CZAK, const std::optional<QString>& folder)
{
    if (folder)
        CESTA_DATA = data_folder(*folder);
    if (take_case("D13", CZAK, 0))
        queue_and_send();
}

} // namespace zur
