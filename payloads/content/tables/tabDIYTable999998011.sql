CREATE TABLE tabDIYTable999998011 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F19 nvarchar(20) NULL,
	F20 nvarchar(100) NULL,
	F21 nvarchar(50) NULL,
	F22 varchar(30) NULL,
	F23 varchar(30) NULL,
	F24 varchar(100) NULL,
	F25 nvarchar(200) NULL,
	F26 datetime NULL,
	F27 nvarchar(200) NULL
)
