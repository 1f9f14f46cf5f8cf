/*
 * Makes the node that hosts a singleton, naming it after the type: pelora::PoolSystem becomes
 * "(Singleton) pelora.PoolSystem".
 */
#include "foundation/singleton_mono.h"

namespace pelora {

Node& detail::CreateSingletonHost(const std::type_info& type) {
    std::string name = TypeName(type);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return Node::Create("(Singleton) " + name);
}

}  // namespace pelora
