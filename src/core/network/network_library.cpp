#include "core/network/network_library.h"

#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace corvane::NetworkLibrary {
namespace {

struct Registry {
    // Recursive: the library offers its functions while find() loads it.
    std::recursive_mutex mutex;
    std::map<std::string, Function, std::less<>> offered;
    QString folder;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void load(const QString& folder)
{
    if (folder.isEmpty())
        throw std::runtime_error("cannot load the network library: no folder is set for it");
    const QString path = folder + QLatin1Char('/') + QLatin1String(fileName);
    if (!QFileInfo::exists(path))
        throw std::runtime_error("cannot load the network library: " + path.toStdString() + " is missing");
    QLibrary library(path);
    if (!library.load())
        throw std::runtime_error("cannot load the network library: " + library.errorString().toStdString());
}

} // namespace

void offer(std::string_view name, Function function)
{
    Registry& current = registry();
    const std::scoped_lock lock(current.mutex);
    current.offered.insert_or_assign(std::string(name), function);
}

void setFolder(const QString& folder)
{
    Registry& current = registry();
    const std::scoped_lock lock(current.mutex);
    current.folder = folder;
}

Function find(std::string_view name)
{
    Registry& current = registry();
    const std::scoped_lock lock(current.mutex);
    auto found = current.offered.find(name);
    if (found == current.offered.end()) {
        load(current.folder);
        found = current.offered.find(name);
    }
    if (found == current.offered.end())
        throw std::runtime_error("the network library offers no " + std::string(name));
    return found->second;
}

} // namespace corvane::NetworkLibrary
