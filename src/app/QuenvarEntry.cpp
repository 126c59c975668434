// The program's entry point: the application object does the rest.
#include "app/PA_QuenvarApp.h"

wxIMPLEMENT_APP(PA_QuenvarApp);
