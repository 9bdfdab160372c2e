#pragma once
#include <string>
#include <typeinfo>

namespace yr {

// The plain class name of a type, without namespaces ("SaveManager").
std::string ClassNameOf(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassNameOf(typeid(T));
}

}  // namespace yr
