CREATE TABLE tabDIYTable999998036 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F37 datetime NULL,
	F38 ntext NULL,
	F39 float NULL,
	F40 nvarchar(20) NULL,
	F41 ntext NULL,
	F42 nvarchar(200) NULL,
	F43 nvarchar(20) NULL,
	F44 nvarchar(50) NULL
)
