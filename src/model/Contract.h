#ifndef QUENVAR_MODEL_CONTRACT_H
#define QUENVAR_MODEL_CONTRACT_H

// What a function needs from its caller, checked where the build keeps the
// checks (QUENVAR_CONTRACTS, on in every build but a release one, and always
// in the tests' build). A broken contract is a fault of the calling code:
// by default it is named on standard error and the process aborts before
// the function goes on; the tests make it fail the running test instead.
namespace Contract {

// `function` is the name of the function whose contract broke, `contract`
// what it needed.
using Handler = void (*)(const char* function, const char* contract);
// Installs a handler; the one installed before.
Handler SetHandler(Handler handler);
void Broken(const char* function, const char* contract);

}  // namespace Contract

#if QUENVAR_CONTRACTS
#define QUENVAR_EXPECT(condition, contract) ((condition) ? (void)0 : Contract::Broken(__func__, contract))
#else
#define QUENVAR_EXPECT(condition, contract) ((void)0)
#endif

#endif
