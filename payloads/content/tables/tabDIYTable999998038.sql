CREATE TABLE tabDIYTable999998038 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F45 nvarchar(200) NULL,
	F46 nvarchar(20) NULL,
	F47 int NULL,
	F48 datetime NULL,
	F49 nvarchar(20) NULL,
	F50 image NULL,
	F51 nvarchar(200) NULL,
	F52 varchar(64) NULL
)
