// The handler std::terminate calls in the plug-in libraries. Every callback
// catches what it throws, so terminate is only reached by a fault of the
// library itself, and then there is nobody to tell: the handler aborts. The
// run time's default handler would first print the exception's demangled
// type name, which links the whole demangler into each library.
//
// The run time installs __gnu_cxx::__verbose_terminate_handler as its
// default, and defines it in a library member of its own; defining it here
// keeps that member, and with it the demangler, out of the link. This file is
// therefore linked into each library as an object, never through an archive,
// so that its definition is there before the run time is searched.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
