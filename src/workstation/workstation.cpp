#include "workstation/workstation.h"

namespace zur {

Workstation::Workstation(Host& host, Settings settings, Clock& clock, Desktop& desktop)
    : host{host},
      settings{std::move(settings)},
      clock{clock},
      desktop{desktop},
      http{this->settings.ca_file},
      certificates{this->settings.certificate_store}
{
}

} // namespace zur
