CREATE TABLE tabDIYTable0 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F1 nvarchar(100) NULL,
	F2 ntext NULL,
	F3 datetime NULL,
	F4 bit NULL,
	F5 nvarchar(50) NULL,
	F6 datetime NULL
)
