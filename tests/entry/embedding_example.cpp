// The example of README.md, compiled with the tests so that it stays true: how a host keeps the component.

#include "entry/zur.h"

namespace dunel {

class ZurInDunel {
public:
    /// Once Dunel's framework stands: its own implementation of `zur::Host`, its clock and its desktop.
    ZurInDunel(zur::Host& dunel, zur::Clock& clock, zur::Desktop& desktop)
        : workstation_{dunel, zur::Settings::load(dunel.working_folder() + "/zur.ini"), clock, desktop}
    {
        zur::start(workstation_); // mounts the panel; without one, every call below does nothing
    }

    void customer_saved(qint64 z_id)
    {
        zur::call_by_name(workstation_, "_after_edit_custcards", {QString::number(z_id)});
    }
    void car_moved(qint64 v_id, const QString& vin)
    {
        zur::call_by_name(workstation_, "_after_change_location", {QString::number(v_id), vin});
    }
    /// Every few seconds, from Dunel's timer: sends again what is still in the queue.
    void tick() { zur::call_by_name(workstation_, "_refresh", {}); }

private:
    zur::Workstation workstation_;
};

} // namespace dunel
