#include "Marlune1.h"

void TForm1::connectSearch() {}
