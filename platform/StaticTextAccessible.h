#pragma once

// Makes every link label a link to assistive technology: its text as name,
// its address as description, and a press action that does what a click does.
void InstallStaticTextAccessibility();
