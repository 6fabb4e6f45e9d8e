#pragma once
// Registers the screens of the financial documents and reports by their names.
void registerDocumentScreens();
