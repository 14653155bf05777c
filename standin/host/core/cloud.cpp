#include "dizaver/kcloudsvrproxy.h"
#include "dizaver/kprivilegeresource.h"
#include "zorbit/settings.h"

bool KPrivilegeResource::isSwitchOn()
{
    return zorbit::kcmc::support("PrivilegeResource");
}

#include "dizaver/moc_kcloudsvrproxy.cpp"
