// What the program sets up once its QApplication exists, before the front screen is shown.
#pragma once

void SetUpApplication();
