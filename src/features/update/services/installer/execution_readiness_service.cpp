#include "features/update/services/installer/execution_readiness_service.h"

#include "features/update/services/windows_only.h"

namespace corvane {

ExecutionReadinessService::~ExecutionReadinessService() = default;

QCoro::Task<ExecutionReadyInstaller> ExecutionReadinessService::prepare(TrustedInstaller)
{
    // The Windows preparation of the trusted installer for launch goes here.
    return refuseOffWindows<ExecutionReadyInstaller, ExecutionReadinessException>(unavailableMessage);
}

} // namespace corvane
