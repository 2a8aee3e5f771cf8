CREATE TABLE tabDIYTable1 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F7 nvarchar(50) NULL,
	F8 nvarchar(100) NULL,
	F9 nvarchar(100) NULL,
	F10 nvarchar(20) NULL,
	F11 nvarchar(50) NULL,
	F12 nvarchar(50) NULL,
	F13 float NULL,
	F14 float NULL,
	F15 float NULL,
	F16 float NULL,
	F17 float NULL,
	F18 float NULL
)
