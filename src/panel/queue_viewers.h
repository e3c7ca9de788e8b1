#pragma once

// "Nezpracované požadavky": the two windows that show a snapshot of the request queue, `c_ZUR`.

#include "helpers/busy_cover.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace zur {

class zur_info;

/// What both viewers show: a grid of the snapshot's rows and the details of the current one.
class QueueViewer : public Window {
public:
    /// The snapshot stands on its first row.
    const Table& snapshot() const { return snapshot_; }
    const Grid& grid() const { return grid_; }

protected:
    QueueViewer(zur_info& panel, const Table& snapshot, const QString& name);

    /// The body, with `options` above the grid and `actions` before the exit button.
    void build(const LayoutItem& options, const LayoutItem& actions);

    zur_info& panel_;
    Table snapshot_;
    Grid grid_;
};

/// `frm_ukazseznam`: the rows not yet sent, one of which "Zpracuj" sends by hand.
class frm_ukazseznam final : public QueueViewer {
public:
    frm_ukazseznam(zur_info& panel, const Table& snapshot);

    /// Sends the current row by its code's send method, after the viewer's own ordering guard.
    void Zpracuj();
    /// The viewer's ordering guard for the row being sent: unlike the runner's it counts earlier rows whatever their
    /// attempts.
    bool kontrola_idbc(int kind);

    // The keys of the row being sent; empty between sends.
    QString Czak;
    int Radek = 0;
    qint64 V_ID = 0;
    qint64 Z_ID = 0;
    qint64 ID_DOKL = 0;
    QString CESTA_DATA;

private:
    /// Keeps the user out of the window while a row is sent.
    BusyCover cover_{*this};
};

/// `frm_ukaz20`: the rows tried 20 times, of all codes or of one.
class frm_ukaz20 final : public QueueViewer {
public:
    frm_ukaz20(zur_info& panel, const Table& snapshot);

    /// Shows the rows of option `number`, from 1 ("Všechno") to 16.
    void choose(int number);
};

} // namespace zur
