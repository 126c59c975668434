#ifndef QUENVAR_MODEL_SPREADWORK_H
#define QUENVAR_MODEL_SPREADWORK_H

#include <cstddef>
#include <functional>

// Work made of many like parts that share nothing they change (pictures
// decoded one by one, say), spread over a few of the processor's cores.
namespace SpreadWork {

// Calls part(i) once for each i in [0, count), on up to four threads at
// once, and returns when every part is done. When no thread can be
// started, the parts run on the calling thread. An exception a part
// throws is thrown again here once all have stopped.
void Run(std::size_t count, const std::function<void(std::size_t)>& part);

}  // namespace SpreadWork

#endif
