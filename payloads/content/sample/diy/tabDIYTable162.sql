CREATE TABLE tabDIYTable162 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F962 varchar(30) NULL,
	F963 datetime NULL,
	F964 nvarchar(100) NULL,
	F965 varchar(30) NULL,
	F966 datetime NULL,
	F967 nvarchar(20) NULL,
	F968 nvarchar(20) NULL,
	F969 float NULL,
	F970 nvarchar(100) NULL,
	F971 nvarchar(200) NULL
)
