CREATE TABLE tabDIYTable999998012 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F28 nvarchar(100) NULL,
	F29 datetime NULL,
	F30 datetime NULL,
	F31 nvarchar(100) NULL,
	F32 nvarchar(200) NULL,
	F33 int NULL,
	F34 nvarchar(20) NULL,
	F35 nvarchar(200) NULL,
	F36 bit NULL
)
