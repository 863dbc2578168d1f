// For the start of a host program: where its standard error goes.
#pragma once

namespace plat {

// The open ProgramErrorLog's descriptor, or -1 when none is open.
int programErrorOutput();

} // namespace plat
