CREATE TABLE tabDIYTable152 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F918 varchar(30) NULL,
	F919 nvarchar(100) NULL,
	F920 nvarchar(50) NULL,
	F921 nvarchar(50) NULL,
	F922 nvarchar(20) NULL
)
