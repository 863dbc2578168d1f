MZ Windows 3.x program
library=yes
