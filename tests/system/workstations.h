#pragma once

// Workstations as the dealer has them: `dunel call` processes of their own on one sample installation, against the
// stand-in service, which runs in the test's process so that a test can script it and read what it received.

#include "platform/core/dates.h"
#include "platform/tables/table.h"
#include "standin/host/installation.h"
#include "standin/service/service.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zur::standin {

/// One car whose location changes and is withdrawn again: an ordered pair of events.
struct MovedCar {
    int v_id;

    QString vin() const;
    /// The arguments of both location hooks.
    QString location() const;
    QString moved() const { return "_after_change_location=" + location(); }
    QString moved_back() const { return "_after_cancel_change_location=" + location(); }
};

/// The VIN that a location request carries; empty for another request.
QString location_vin(const Received& request);
/// The VIN of the car that a car request stores; empty for another request.
QString stored_car_vin(const Received& request);

class Workstations : public testing::Test {
protected:
    /// The installation's services listen on two free neighbouring ports.
    Workstations();

    Installation installation() const { return Installation{folder.filePath("sample")}; }

    /// Starts a workstation that performs the steps at that time; it runs until it is done or killed. What goes wrong
    /// in it is kept on its standard error.
    std::unique_ptr<QProcess> start(DateTime now, const QStringList& steps) const;
    /// Performs the steps and checks that the workstation has done so.
    void call(DateTime now, const QStringList& steps) const;
    /// The queue runs at that time, and again half an hour later, until no row is open: at most five times.
    void send_the_rest(DateTime now) const;

    Table queue() const;
    /// What python3-dbfread makes of every table file of the installation: empty when it reads them all whole, else
    /// its complaints.
    std::string read_tables_elsewhere() const;

    QTemporaryDir folder;
    std::unique_ptr<Service> service;
};

/// The steps of one tick of the host's timer, 31 times: as many as make the panel run its queue once.
QStringList queue_run();

} // namespace zur::standin
